// The command cycle from start-up in the shipped working directory, fed any key sequence:
// menus, prompts, loads of every sample, views and errors as a user could type them.
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmor::fuzz::work_dir({"data", "pals"});
  velmor::fuzz::run_program(velmor::fuzz::keys_from_input(data, size));
  return 0;
}
