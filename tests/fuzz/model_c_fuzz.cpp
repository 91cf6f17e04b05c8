// Model files of types CX, CY and CZ (curve records), with their transformation script.
#include "model_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 3> types = {"CX", "CY", "CZ"};
  return velmor::fuzz::load_model_input(types, data, size);
}
