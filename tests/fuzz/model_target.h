// A model file target: any bytes as model file 1 of one type of a family (picked by the
// input's length, so every type is reached), loaded with G from the Main menu after the
// shipped start-up, then drawn again from a stored view. Backspace, harmless at an empty
// prompt, dismisses an error message wherever one stands.
#pragma once

#include <array>
#include <string>

#include "fuzz_run.h"

namespace velmor::fuzz {

template <size_t N>
int load_model_input(const std::array<const char*, N>& types, const uint8_t* data, size_t size) {
  work_dir({"data/start256.txt", "pals/velmor.pal"});
  const std::string type = types[size % N];
  put_file("data/" + type + "-1.txt", data, size);
  run_program("G\n" + type + "\n1\n{bs}FC\n1\n{bs}");
  return 0;
}

}  // namespace velmor::fuzz
