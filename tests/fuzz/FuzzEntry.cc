// The libFuzzer entry of one target, built once per target by `make fuzz` with
// -DVH_FUZZ_TARGET=FuzzStore (or FuzzLevel, ...).
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::VH_FUZZ_TARGET(data, size);
}
