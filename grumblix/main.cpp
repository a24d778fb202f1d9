/*
 * Starts the prank on the desktop and passes the runner's result on as the exit code.
 */
#include "grumblix/prank.h"

int main() { return pc::RunOnDesktop("grumblix", grumblix::RunPrank); }
