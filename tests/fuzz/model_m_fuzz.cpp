// Model files of types MX, MY and MZ, with their transformation script.
#include "model_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 3> types = {"MX", "MY", "MZ"};
  return velmor::fuzz::load_model_input(types, data, size);
}
