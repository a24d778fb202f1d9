#include "vompa/intro.h"

// The process begins here, since there is no room for the usual start-up code. Nothing has called
// it, so the stack is not aligned as a routine expects.
extern "C" [[noreturn, gnu::force_align_arg_pointer]] void Start() {
  pc::StartOnDesktop("vompa", vompa::RunIntro);
}
