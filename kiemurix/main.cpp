/*
 * Hands the whole run to pc::RunOnDesktop, whose result becomes the exit code.
 */
#include "kiemurix/game.h"

int main() { return pc::RunOnDesktop("kiemurix", kiemurix::RunGame); }
