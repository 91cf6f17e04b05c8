#include "fuzz_run.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/main_cycle.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"
#include "program.h"
#include "shell/error_messages.h"

namespace velmor::fuzz {

namespace fs = std::filesystem;

namespace {

// Rows of the error message routine: the message, then "press spacebar".
constexpr int message_row = 110;
constexpr int prompt_row = 111;
constexpr int panel_column = 172;

class Scratch {
 public:
  explicit Scratch(std::initializer_list<std::string_view> shipped) {
    std::string pattern = (fs::temp_directory_path() / "velmor-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    path_ = pattern;
    fs::create_directories(path_ / "data");
    fs::create_directories(path_ / "pals");
    for (const std::string_view name : shipped) {
      const fs::path from = fs::path(VELMOR_SOURCE_DIR) / name;
      fs::copy(from, path_ / name, fs::copy_options::recursive);
    }
    for (const auto& entry : fs::recursive_directory_iterator(path_)) kept_.insert(entry.path());
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  void keep(const fs::path& file) { kept_.insert(file); }
  // Removes what a run created: files it wrote (captures, empty palettes) must not carry one
  // input's effects over to the next.
  void restore() const {
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
      if (!kept_.contains(entry.path())) extra.push_back(entry.path());
    }
    std::error_code ec;
    for (const fs::path& file : extra) fs::remove_all(file, ec);
  }

 private:
  fs::path path_;
  std::set<fs::path> kept_;
};

Scratch* scratch = nullptr;

void remove_scratch() {
  delete scratch;
  scratch = nullptr;
}

// Every text recorded so far; a new one is appended to the messages file at once, so the
// record survives however the fuzzer ends.
void record(const std::string& text) {
  static std::set<std::string> seen;
  if (!seen.insert(text).second) return;
  if (const char* file = std::getenv("VELMOR_FUZZ_MESSAGES"); file != nullptr) {
    std::ofstream(file, std::ios::app) << text << '\n';
  }
}

std::string panel_text(const Screen& screen, int row) {
  std::string text;
  for (int column = panel_column; column <= text_columns; ++column) {
    text += screen.text_cell(row, column);
  }
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Keys at once, one at a time into an empty ring (as the headless driver does); a wait with
// none left ends the run. Before a key goes out, an error message on the panel is recorded.
class FuzzBackend : public Backend {
 public:
  explicit FuzzBackend(ScriptKeys keys) : keys_(std::move(keys)) {}
  void frame_tick(const Screen& screen) override { screen_ = &screen; }
  void idle(const Screen& screen) override {
    screen_ = &screen;
    look_for_message();
    throw ProgramEnd{};
  }
  void pump_keys(KeyRing& ring) override {
    if (ring.size() != 0 || next_ >= keys_.size()) return;
    look_for_message();
    ring.push(keys_[next_++]);
  }
  void set_window_title(std::string_view) override {}
  void set_input_cursor(bool, int, int) override {}
  bool ask_continue(int number, std::string_view text) override {
    record("error box: " + std::to_string(number) + " " + std::string(text));
    return true;
  }

 private:
  // The message is printed over whatever the row held, so text may follow it: the longest
  // message of the program's own table that the row starts with is the one shown.
  void look_for_message() const {
    if (screen_ == nullptr || panel_text(*screen_, prompt_row) != "press spacebar") return;
    const std::string row = panel_text(*screen_, message_row);
    std::string_view shown;
    for (int number = 0; number < 100; ++number) {
      const std::string_view message = error_message(number);
      if (row.starts_with(message) && message.size() > shown.size()) shown = message;
    }
    record("message: " + (shown.empty() ? row : std::string(shown)));
  }
  ScriptKeys keys_;
  size_t next_ = 0;
  const Screen* screen_ = nullptr;
};

}  // namespace

const fs::path& work_dir(std::initializer_list<std::string_view> shipped) {
  if (scratch == nullptr) {
    scratch = new Scratch(shipped);
    std::atexit(remove_scratch);
  }
  return scratch->path();
}

void put_file(std::string_view relative, const uint8_t* data, size_t size) {
  const fs::path file = scratch->path() / relative;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  scratch->keep(file);
}

ScriptKeys keys_from_input(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto keys = parse_key_script(text)) return std::move(*keys);
  ScriptKeys keys;
  keys.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') {
      keys.push_back(velmor::keys::enter);
    } else if (c != '\0') {
      keys.push_character(c);
    }
  }
  return keys;
}

void run_program(ScriptKeys keys) {
  FuzzBackend backend(std::move(keys));
  auto program = std::make_unique<Program>(backend);
  program->files.set_root(scratch->path());
  try {
    run_main_cycle(*program, Entry::start_up);
  } catch (const ProgramEnd&) {
  }
  program.reset();
  scratch->restore();
}

void run_program(std::string_view key_script) {
  auto keys = parse_key_script(key_script);
  if (!keys) throw std::invalid_argument("bad key script");
  run_program(std::move(*keys));
}

}  // namespace velmor::fuzz
