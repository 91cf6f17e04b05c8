// Model files of types X8, Y8 and Z8, with their transformation script.
#include "model_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 3> types = {"X8", "Y8", "Z8"};
  return velmor::fuzz::load_model_input(types, data, size);
}
