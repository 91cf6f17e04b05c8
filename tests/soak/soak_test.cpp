// The soak: the real program cycle run for a long time on random commands over every menu
// (loads of every sample and of missing models, views, the view editor, renders, painting,
// hatching, captures, palettes, macros and the decoration file, stray keys, ends and fresh
// starts), with its resident memory sampled all along. It must never
// crash, hang or trip a sanitizer, and its memory must not grow without bound (memory_check.h:
// beyond its one steepest rise, the last samples may not lie above the first by more than a
// small margin).
//
// VELMOR_SOAK_SECONDS sets the length (default 3, enough for the test suite; CI runs it for a
// minute under the sanitizers), VELMOR_SOAK_SEED the random seed (default fixed, so a failure
// can be replayed).
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include "app/main_cycle.h"
#include "memory_check.h"
#include "platform/headless/headless_backend.h"
#include "program.h"
#include "soak_commands.h"
#include "support/test_program.h"

// Freed memory waits in the address sanitizer's quarantine before it is reused; a small one
// fills within the first seconds, so that what the soak sees growing is the program's own.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

namespace velmor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double env_number(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtod(text, nullptr) : fallback;
}

// The heap in use: the address sanitizer's count of live allocations where it runs (its
// quarantine left out), else the C library's: the blocks in its arenas and the large ones it
// maps on their own. (It moves its threshold for mapping a block on its own as blocks come and
// go, so a count of the arenas alone steps up when a buffer moves there.)
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

double heap_mib() {
  double bytes = 0;
  if (__sanitizer_get_current_allocated_bytes != nullptr) {
    bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
  } else {
    const struct mallinfo2 info = mallinfo2();
    bytes = static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
  }
  return bytes / (1024.0 * 1024.0);
}

double resident_mib() {
  long pages_total = 0, pages_resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(pages_resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// The command that ends the program; the soak then starts a fresh one, as a user would.
std::string quit_keys(soak::Rng&) {
  return "QT\n ";
}

std::string panel_text(const Screen& screen, int row) {
  return screen.text_row(row).substr(171, 12);
}

// Where the program waits, told from the screen as a user tells it: the menu's title on the
// panel, and the input cursor on the menu's prompt row.
enum class Place { main_menu, enhance_menu, elsewhere };

Place place_of(const Screen& screen) {
  if (screen.cursor_row() == 106 && panel_text(screen, 90) == "Main menu   ") {
    return Place::main_menu;
  }
  if (screen.cursor_row() == 90 && panel_text(screen, 60) == "Enhance menu") {
    return Place::enhance_menu;
  }
  return Place::elsewhere;
}

// The commands of one place, drawn by weight.
class CommandDeck {
 public:
  explicit CommandDeck(std::vector<soak::Command> commands) : commands_(std::move(commands)) {
    std::vector<int> weights;
    for (const soak::Command& c : commands_) weights.push_back(c.weight);
    choose_ = std::discrete_distribution<size_t>(weights.begin(), weights.end());
  }
  const soak::Command& draw(soak::Rng& rng) { return commands_[choose_(rng)]; }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<soak::Command> commands_;
  std::discrete_distribution<size_t> choose_;
};

std::vector<soak::Command> with_quit(std::vector<soak::Command> commands) {
  commands.push_back({"end and start again", 1, quit_keys});
  return commands;
}

// Feeds the program one random command, chosen for the place it waits at, whenever it asks
// for a key and has none left; once the time is up, the next wait ends the run.
class SoakBackend : public Backend {
 public:
  // The run ends at `end`; with `draw_all`, not before every command was drawn once, unless
  // `latest` comes first.
  SoakBackend(uint64_t seed, Clock::time_point end, bool draw_all, Clock::time_point latest)
      : rng_(seed),
        end_(end),
        draw_all_(draw_all),
        latest_(latest),
        main_(with_quit(soak::main_menu_commands())),
        enhance_(soak::enhance_menu_commands()),
        elsewhere_(soak::elsewhere_commands()) {}

  void frame_tick(const Screen& screen) override { screen_ = &screen; }
  void idle(const Screen&) override { throw ProgramEnd{}; }
  void pump_keys(KeyRing& ring) override {
    if (ring.size() != 0) return;
    if (next_key_ == keys_.size()) next_command();
    if (next_key_ < keys_.size()) {
      ring.push(keys_[next_key_++]);
      ++keys_given;
    }
  }
  void set_window_title(std::string_view) override {}
  void set_input_cursor(bool, int, int) override {}
  bool ask_continue(int number, std::string_view text) override {
    ++boxes[std::to_string(number) + " " + std::string(text)];
    return true;
  }

  // The commands follow from the seed alone, so a slow machine draws the same ones as a fast
  // one, only fewer in the time: a run that must draw them all goes on until it has.
  bool time_up() const {
    const Clock::time_point now = Clock::now();
    return now >= end_ && (!draw_all_ || all_drawn() || now >= latest_);
  }
  bool all_drawn() const { return commands_run.size() == command_count(); }
  size_t command_count() const { return main_.size() + enhance_.size() + elsewhere_.size(); }

  std::atomic<uint64_t> keys_given = 0;
  uint64_t commands_given = 0;
  uint64_t all_drawn_by = 0;  // the command that completed the set, 0 while some are missing
  std::map<std::string, int> commands_run;
  std::map<std::string, int> boxes;
  std::vector<double> rss_samples;
  std::vector<double> heap_samples;
  std::string last_command;

 private:
  void next_command() {
    keys_ = ScriptKeys();
    next_key_ = 0;
    if (time_up()) return;
    const Clock::time_point now = Clock::now();
    if (now - last_sample_ >= std::chrono::milliseconds(50)) {
      rss_samples.push_back(resident_mib());
      heap_samples.push_back(heap_mib());
      last_sample_ = now;
    }
    const Place place = screen_ == nullptr ? Place::elsewhere : place_of(*screen_);
    CommandDeck& deck = place == Place::main_menu      ? main_
                        : place == Place::enhance_menu ? enhance_
                                                       : elsewhere_;
    const soak::Command& command = deck.draw(rng_);
    const std::string script = command.keys(rng_);
    auto keys = parse_key_script(script);
    if (!keys) {
      ADD_FAILURE() << "command '" << command.name << "' gave a bad key script: " << script;
      return;
    }
    keys_ = std::move(*keys);
    ++commands_run[command.name];
    ++commands_given;
    if (all_drawn() && all_drawn_by == 0) all_drawn_by = commands_given;
    last_command = std::string(command.name) + ": " + script;
  }

  soak::Rng rng_;
  Clock::time_point end_;
  bool draw_all_;
  Clock::time_point latest_;
  CommandDeck main_, enhance_, elsewhere_;
  const Screen* screen_ = nullptr;
  ScriptKeys keys_;
  size_t next_key_ = 0;
  Clock::time_point last_sample_{};
};

// The fill engine's line buffer grows up to its bound with the largest fill so far, and its
// band workers start with the first fill large enough for them. Both are brought about here,
// before the first sample, with a fill of that many lines over every row: in a slow run the
// program itself might draw such a fill only late, and the step would land among the samples.
void fill_engine_to_its_bound(Program& program) {
  Screen scratch(program.errors, nullptr);
  FillEngine& engine = program.fill_engine;
  engine.start_fill(scratch, 0);
  for (size_t i = 0; i < FillEngine::most_gathered_lines; ++i) {
    const auto row = static_cast<int64_t>(i % screen_height);
    engine.add({0, row, 1, row});
  }
  engine.draw_fill();
}

TEST(Soak, RandomCommandsKeepTheProgramAliveAndItsMemoryFlat) {
  const double seconds = env_number("VELMOR_SOAK_SECONDS", 3);
  const auto seed = static_cast<uint64_t>(env_number("VELMOR_SOAK_SEED", 1789));
  test::ScratchDir dir;
  fs::copy(fs::path(VELMOR_SOURCE_DIR) / "data", dir.path() / "data");
  fs::copy(fs::path(VELMOR_SOURCE_DIR) / "pals", dir.path() / "pals");

  // A long run draws every command at least once (a short one may leave rare ones out),
  // going on past its time if the machine is slow, up to four times that.
  const bool draw_all = seconds >= 30;
  const Clock::time_point start = Clock::now();
  const auto after = [start](double s) {
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  };
  SoakBackend backend(seed, after(seconds), draw_all, after(4 * seconds));

  // A command that never asks for the next key is a hang: report it and stop the process. The
  // slowest command takes a few seconds under the sanitizers on a busy machine.
  std::atomic<bool> finished = false;
  std::thread watchdog([&] {
    uint64_t seen = backend.keys_given;
    Clock::time_point last_progress = Clock::now();
    while (!finished) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (backend.keys_given != seen) {
        seen = backend.keys_given;
        last_progress = Clock::now();
      } else if (Clock::now() - last_progress > std::chrono::seconds(120)) {
        std::cerr << "soak: no key asked for in 120 s (seed " << seed << ") after "
                  << backend.last_command << std::endl;
        std::abort();
      }
    }
  });

  int runs = 0;
  while (!backend.time_up()) {
    auto program = std::make_unique<Program>(backend);
    program->files.set_root(dir.path());
    fill_engine_to_its_bound(*program);
    try {
      run_main_cycle(*program, Entry::start_up);
    } catch (const ProgramEnd&) {
    }
    ++runs;
  }
  finished = true;
  watchdog.join();

  int total = 0;
  for (const auto& [name, count] : backend.commands_run) total += count;
  std::cout << "soak: " << total << " commands, " << backend.keys_given << " keys, " << runs
            << " program runs in " << seconds << " s (seed " << seed << ")\n";
  for (const auto& [name, count] : backend.commands_run) {
    std::cout << "  " << count << " x " << name << "\n";
  }
  for (const auto& [text, count] : backend.boxes) {
    std::cout << "  error box " << text << ": " << count << "\n";
  }
  if (backend.all_drawn_by != 0) {
    std::cout << "soak: every command drawn by command " << backend.all_drawn_by << "\n";
  }
  if (draw_all) {
    EXPECT_TRUE(backend.all_drawn())
        << "some commands were never drawn in "
        << std::chrono::duration<double>(Clock::now() - start).count() << " s";
  }

  // A short run (the test suite's) under the sanitizers may take too few samples to judge.
  if (seconds >= 30) {
    ASSERT_GE(backend.rss_samples.size(), soak::fewest_memory_samples) << "too few memory samples";
  } else if (backend.rss_samples.size() < soak::fewest_memory_samples) {
    std::cout << "soak: too few memory samples to judge in " << seconds << " s\n";
    return;
  }
  const soak::MemoryJudgement heap = soak::judge_memory(backend.heap_samples, {0.02, 1.0});
  const soak::MemoryJudgement rss = soak::judge_memory(backend.rss_samples, {0.10, 4.0});
  ASSERT_TRUE(heap.judged && rss.judged);
  std::cout << "soak: heap in use " << heap.first << " MiB at first, " << heap.last
            << " MiB at last, steepest rise " << heap.steepest << " MiB; resident " << rss.first
            << " MiB, then " << rss.last << " MiB, steepest rise " << rss.steepest << " MiB ("
            << backend.rss_samples.size() << " samples)\n";
  EXPECT_FALSE(heap.grew) << "the heap grew over the run by " << heap.growth
                          << " MiB beyond its steepest rise (seed " << seed << ")";
  // In a few seconds the sanitizer's quarantine is still filling: the resident memory is
  // judged on long runs only.
  if (seconds >= 30) {
    EXPECT_FALSE(rss.grew) << "resident memory grew over the run by " << rss.growth
                           << " MiB beyond its steepest rise (seed " << seed << ")";
  }
}

}  // namespace
}  // namespace velmor
