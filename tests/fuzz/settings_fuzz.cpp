// The settings file: any bytes as data/start256.txt, read at start-up, drawn from the default
// view, then one stored view chosen with FC (the view is picked by the input's length, so
// that every stored view's numbers reach the projection).
#include <array>
#include <string>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 12> views = {"zf", "zz", "xf", "xz", "yf", "yz",
                                                    "1",  "2",  "3",  "4",  "5",  "6"};
  velmor::fuzz::work_dir({"pals/velmor.pal"});
  velmor::fuzz::put_file("data/start256.txt", data, size);
  velmor::fuzz::run_program(std::string("FC\n") + views[size % views.size()] + "\n");
  return 0;
}
