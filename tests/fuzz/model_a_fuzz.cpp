// Model files of types AX, AY and AZ, with their transformation script.
#include "model_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 3> types = {"AX", "AY", "AZ"};
  return velmor::fuzz::load_model_input(types, data, size);
}
