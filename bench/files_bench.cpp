// Text input files at and beyond the size bound. A model file of 1 GiB (with no disk blocks, as
// `truncate -s 1G` makes it) is refused at its opening without a byte of it read: the opening
// alone, and the whole "G", "S", "71" from the Main menu through the message, its key and the
// loader's redraw, must each take well under 10 ms. For scale, the largest file still read:
// 64 MiB opened and read whole.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/headless_session.h"
#include "platform/files.h"
#include "platform/text_read.h"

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
    char name[] = "/tmp/velmor_files_bench_XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = name;
    const fs::path source(VELMOR_SOURCE_DIR);
    fs::copy(source / "data", path_ / "data", fs::copy_options::recursive);
    fs::copy(source / "pals", path_ / "pals", fs::copy_options::recursive);
    sized("data/S-71.txt", uintmax_t{1} << 30);
    sized("data/S-72.txt", largest_text_file);
  }
  ~SizedDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  void sized(const char* file, uintmax_t size) {
    { std::ofstream create(path_ / file); }
    fs::resize_file(path_ / file, size);
  }
  fs::path path_;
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
