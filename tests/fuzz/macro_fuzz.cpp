// Macro files: any bytes as macro file 1, run with MA from the Enhance menu in the shipped
// working directory, so that its groups reload, render and decorate the shipped samples.
// Backspace, harmless at an empty prompt, dismisses an error message wherever one stands.
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmor::fuzz::work_dir({"data", "pals"});
  velmor::fuzz::put_file("data/macro-1.txt", data, size);
  velmor::fuzz::run_program("EN\nMA\n1\n{bs}{bs}");
  return 0;
}
