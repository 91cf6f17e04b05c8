// Text input files at and beyond the size bound. A model file of 1 GiB (with no disk blocks, as
// `truncate -s 1G` makes it) is refused at its opening without a byte of it read: the opening
// alone, and the whole "G", "S", "71" from the Main menu through the message, its key and the
// loader's redraw, must each take well under 10 ms. For scale, the largest file still read:
// 64 MiB opened and read whole.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/headless_session.h"
#include "platform/files.h"
#include "platform/text_read.h"
#include "shipped_dir_copy.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

class AnswerYes : public ErrorBox {
 public:
  bool ask_continue(int, std::string_view) override { return true; }
};

// A copy of the shipped working directory with data/S-71.txt of 1 GiB and data/S-72.txt of
// exactly the bound, neither holding data.
class SizedDir {
 public:
  SizedDir() {
    sized("data/S-71.txt", uintmax_t{1} << 30);
    sized("data/S-72.txt", largest_text_file);
  }
  const fs::path& path() const { return copy_.path(); }

 private:
  void sized(const char* file, uintmax_t size) {
    { std::ofstream create(path() / file); }
    fs::resize_file(path() / file, size);
  }
  ShippedDirCopy copy_{"files_bench"};
};

const SizedDir& sized_dir() {
  static const SizedDir dir;
  return dir;
}

struct FilesUnderTest {
  FilesUnderTest() {
    errors.box = &box;
    files.set_root(sized_dir().path());
  }
  AnswerYes box;
  Errors errors;
  Files files{errors};
};

void open_text_of_1_gib_refused(benchmark::State& state) {
  FilesUnderTest under;
  for (auto _ : state) {
    under.files.open_text(2, "DATA\\S-71.txt");
    if (under.files.is_open(2)) state.SkipWithError("a file of 1 GiB was opened");
  }
}
BENCHMARK(open_text_of_1_gib_refused)->Unit(benchmark::kMicrosecond);

void open_text_at_the_bound_read_whole(benchmark::State& state) {
  FilesUnderTest under;
  for (auto _ : state) {
    under.files.open_text(2, "DATA\\S-72.txt");
    if (!under.files.is_open(2)) state.SkipWithError("a file at the bound was refused");
    under.files.close(2);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * largest_text_file));
}
BENCHMARK(open_text_at_the_bound_read_whole)->Unit(benchmark::kMillisecond);

// From the Main menu: the load prompts, the refusal, its message and key, the redraw.
void load_of_a_1_gib_model_refused(benchmark::State& state) {
  HeadlessSession session(sized_dir().path(), "");
  if (session.run() != RunEnd::script_used_up) throw std::runtime_error("no Main menu");
  for (auto _ : state) {
    session.add_keys("G\nS\n71\n ");
    if (session.run(Entry::main_menu_redisplay) != RunEnd::script_used_up ||
        session.program.files.is_open(2)) {
      state.SkipWithError("the load did not end at the Main menu");
    }
  }
}
BENCHMARK(load_of_a_1_gib_model_refused)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmor
