// Palette files: any bytes as the palette the shipped settings name, loaded at start-up and
// applied by the first redraw.
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmor::fuzz::work_dir({"data/start256.txt"});
  velmor::fuzz::put_file("pals/velmor.pal", data, size);
  velmor::fuzz::run_program(velmor::ScriptKeys{});
  return 0;
}
