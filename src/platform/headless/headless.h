// The headless back end: runs the real program cycle on a key script, with no window. The
// run ends when the program waits for a key after the script is used up. Used by the
// velmor-headless test driver and by the scenario tests, in process.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry.h"
#include "platform/backend.h"
#include "program.h"

namespace velmor {

// Key script: characters typed as themselves; a newline or {enter} is Enter; {esc} {bs}
// {tab} {up} {down} {left} {right} {home} {end} {pgup} {pgdn} {ins} {del} {f1}..{f10};
// "{{" is a literal "{". Returns the keys, or nullopt with a message for a bad script.
std::optional<std::vector<std::string>> parse_key_script(std::string_view script,
                                                         std::string* error = nullptr);

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::vector<std::string> keys, bool error_box_yes);

  void frame_tick(const Screen& screen) override;
  void idle(const Screen& screen) override;
  void pump_keys(KeyRing& ring) override;
  void set_window_title(std::string_view title) override { title_ = title; }
  void set_input_cursor(bool, int, int) override {}
  bool ask_continue(int number, std::string_view text) override;

  void add_keys(std::vector<std::string> keys);
  // Asks the run to stop at its next frame tick or wait (used by the driver's timeout); safe
  // to call from another thread.
  void request_stop() { stop_requested_ = true; }
  bool stop_requested() const { return stop_requested_; }
  // Whether the last wait for a key found the script used up (and so ended the run).
  bool ended_by_script() const { return ended_by_script_; }
  // Forgets how the previous run ended, before the next one starts.
  void start_run() { ended_by_script_ = false; }

  const std::string& title() const { return title_; }
  // The text of every error box shown, in order.
  const std::vector<std::string>& boxes_shown() const { return boxes_; }
  bool script_used_up() const { return next_key_ >= keys_.size(); }

 private:
  std::vector<std::string> keys_;
  size_t next_key_ = 0;
  bool error_box_yes_;
  std::vector<std::string> boxes_;
  std::string title_;
  bool ended_by_script_ = false;
  std::atomic<bool> stop_requested_ = false;
};

enum class RunEnd { script_used_up, program_end, stopped };

// One program run in a working directory. Tests may prepare the store before run().
class HeadlessSession {
 public:
  HeadlessSession(const std::filesystem::path& dir, std::string_view key_script,
                  bool error_box_yes = false);
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Runs the cycle from `first` until the program ends or the script is used up.
  RunEnd run(Entry first = Entry::start_up);
  void add_keys(std::string_view key_script);

  // The screen through the palette as an RGB PNG (1620 x 1022).
  bool write_png(const std::filesystem::path& file) const;
  // The 1,655,640 palette indexes row by row.
  bool write_raw(const std::filesystem::path& file) const;
  // The character grid: 127 lines of 202 characters, blanks where nothing was printed.
  bool write_text(const std::filesystem::path& file) const;
  std::string text_grid() const;

  HeadlessBackend backend;
  Program program;
};

}  // namespace velmor
