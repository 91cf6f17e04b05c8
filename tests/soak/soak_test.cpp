// The soak: the real program cycle run for a long time on random commands over every menu
// (loads of every sample and of missing models, views, the view editor, renders, painting,
// hatching, captures, palettes, macros and the decoration file, stray keys, ends and fresh
// starts), with its resident memory sampled all along. It must never
// crash, hang or trip a sanitizer, and its memory must stay flat: the last quarter of the
// samples may not lie above the first quarter by more than a small margin.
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
// quarantine left out), else the C library's.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

double heap_mib() {
  const double bytes = __sanitizer_get_current_allocated_bytes != nullptr
                           ? static_cast<double>(__sanitizer_get_current_allocated_bytes())
                           : static_cast<double>(mallinfo2().uordblks);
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
  SoakBackend(uint64_t seed, Clock::time_point end)
      : rng_(seed),
        end_(end),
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

  bool time_up() const { return Clock::now() >= end_; }
  size_t command_count() const { return main_.size() + enhance_.size() + elsewhere_.size(); }

  std::atomic<uint64_t> keys_given = 0;
  std::map<std::string, int> commands_run;
  std::map<std::string, int> boxes;
  std::vector<double> rss_samples;
  std::vector<double> heap_samples;
  std::string last_command;

 private:
  void next_command() {
    keys_.clear();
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
    last_command = std::string(command.name) + ": " + script;
  }

  soak::Rng rng_;
  Clock::time_point end_;
  CommandDeck main_, enhance_, elsewhere_;
  const Screen* screen_ = nullptr;
  std::vector<std::string> keys_;
  size_t next_key_ = 0;
  Clock::time_point last_sample_{};
};

double median(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last) {
  std::vector<double> values(first, last);
  std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

TEST(Soak, RandomCommandsKeepTheProgramAliveAndItsMemoryFlat) {
  const double seconds = env_number("VELMOR_SOAK_SECONDS", 3);
  const auto seed = static_cast<uint64_t>(env_number("VELMOR_SOAK_SEED", 1789));
  test::ScratchDir dir;
  fs::copy(fs::path(VELMOR_SOURCE_DIR) / "data", dir.path() / "data");
  fs::copy(fs::path(VELMOR_SOURCE_DIR) / "pals", dir.path() / "pals");

  const Clock::time_point start = Clock::now();
  SoakBackend backend(seed, start + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds)));

  // A command that never asks for the next key is a hang: report it and stop the process.
  std::atomic<bool> finished = false;
  std::thread watchdog([&] {
    uint64_t seen = backend.keys_given;
    Clock::time_point last_progress = Clock::now();
    while (!finished) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (backend.keys_given != seen) {
        seen = backend.keys_given;
        last_progress = Clock::now();
      } else if (Clock::now() - last_progress > std::chrono::seconds(30)) {
        std::cerr << "soak: no key asked for in 30 s (seed " << seed << ") after "
                  << backend.last_command << std::endl;
        std::abort();
      }
    }
  });

  int runs = 0;
  while (!backend.time_up()) {
    auto program = std::make_unique<Program>(backend);
    program->files.set_root(dir.path());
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
  // A long run draws every command at least once; a short one may leave rare ones out.
  if (seconds >= 30) {
    EXPECT_EQ(backend.commands_run.size(), backend.command_count())
        << "some commands were never drawn";
  }

  // The first tenth settles the allocators (and the sanitizer's quarantine); of the rest, the
  // median of the last quarter is compared with that of the first.
  struct Quarters {
    double first, last;
  };
  const auto quarters = [](const std::vector<double>& all) {
    const std::vector<double> settled(all.begin() + static_cast<ptrdiff_t>(all.size() / 10),
                                      all.end());
    const auto quarter = static_cast<ptrdiff_t>(settled.size() / 4);
    return Quarters{median(settled.begin(), settled.begin() + quarter),
                    median(settled.end() - quarter, settled.end())};
  };
  // A short run (the test suite's) under the sanitizers may take too few samples to judge.
  if (seconds >= 30) {
    ASSERT_GE(backend.rss_samples.size(), 20u) << "too few memory samples";
  } else if (backend.rss_samples.size() < 20u) {
    std::cout << "soak: too few memory samples to judge in " << seconds << " s\n";
    return;
  }
  const Quarters heap = quarters(backend.heap_samples);
  const Quarters rss = quarters(backend.rss_samples);
  std::cout << "soak: heap in use " << heap.first << " MiB in the first quarter, " << heap.last
            << " MiB in the last; resident " << rss.first << " MiB, then " << rss.last << " MiB ("
            << backend.rss_samples.size() << " samples)\n";
  EXPECT_LE(heap.last, heap.first * 1.02 + 1.0)
      << "the heap grew over the run (seed " << seed << ")";
  // In a few seconds the sanitizer's quarantine is still filling: the resident memory is
  // judged on long runs only.
  if (seconds >= 30) {
    EXPECT_LE(rss.last, rss.first * 1.10 + 4.0)
        << "resident memory grew over the run (seed " << seed << ")";
  }
}

}  // namespace
}  // namespace velmor
