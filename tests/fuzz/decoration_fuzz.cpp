// The decoration file: any bytes as data/macro-g.txt, applied with MG from the Enhance menu
// after one of the samples that the shipped file decorates was reloaded hidden, which gives
// its points fresh screen positions (the sample is picked by the input's length, so that
// every entry's key is reached).
#include <array>
#include <string>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::array<const char*, 3> samples = {"S\n1", "S\n3", "MZ\n1"};
  velmor::fuzz::work_dir({"data", "pals"});
  velmor::fuzz::put_file("data/macro-g.txt", data, size);
  const std::string sample = samples[size % samples.size()];
  velmor::fuzz::run_program("FC\n4\nEN\nG\n" + sample + "\nMG\n{bs}{bs}");
  return 0;
}
