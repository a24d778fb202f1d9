/*
 * Hands RunShow to the desktop runner and returns its result as the exit code.
 */
#include "horseshow/show.h"

int main() { return pc::RunOnDesktop("horseshow", horseshow::RunShow); }
