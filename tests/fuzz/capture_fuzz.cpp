// Capture files: any bytes as a capture shown with SS from the Enhance menu over the shipped
// start-up picture.
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmor::fuzz::work_dir({"data/start256.txt", "pals/velmor.pal"});
  velmor::fuzz::put_file("data/fuzz.cap", data, size);
  velmor::fuzz::run_program("EN\nSS\nfuzz\n{bs}");
  return 0;
}
