/*
 * Hands RunProgram to the desktop runner and returns its result as the exit code.
 */
#include "ilvo/program.h"

int main() { return pc::RunOnDesktop("ilvo", ilvo::RunProgram); }
