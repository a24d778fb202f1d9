#include "obituary/generator.h"

int main() { return pc::RunOnDesktop("obituary", obituary::RunGenerator); }
