// Model files of type S, with their transformation script.
#include "model_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 1> types = {"S"};
  return velmor::fuzz::load_model_input(types, data, size);
}
