#include <cstdlib>

#include "tests/grumblix/speech/caller.h"

// The input is the library. Besides not crashing, a load that fails must leave the sample alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tests::Caller caller;
  caller.WriteAndOpen({data, size});

  const auto load = [](auto wanted) {
    const pc::Bytes before = caller.Sample();
    if (caller.Load(wanted) != 0 && caller.Sample() != before) std::abort();
  };
  for (const char* name : {"hi", "oops", ""}) load(name);
  for (const int index : {0, 1, 2, 3, 24, 600}) load(static_cast<std::uint16_t>(index));
  if (caller.Close() != 0) std::abort();
  return 0;
}
