/*
 * Starts the adventure on the desktop and passes the runner's result on as the exit code.
 */
#include "adventure/adventure.h"

int main() { return pc::RunOnDesktop("adventure", adventure::RunAdventure); }
