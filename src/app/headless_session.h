// One in-process run of the real program cycle on a key script with the headless back end,
// and the screen written out afterwards. Used by the velmor-headless test driver and by the
// scenario tests.
#pragma once

#include <filesystem>
#include <string_view>

#include "entry.h"
#include "platform/headless/headless_backend.h"
#include "program.h"

namespace velmor {

enum class RunEnd { script_used_up, program_end, stopped };

// One program run in a working directory, its fills drawn as `fill_mode` says. Tests may
// prepare the store before run().
class HeadlessSession {
 public:
  HeadlessSession(const std::filesystem::path& dir, std::string_view key_script,
                  bool error_box_yes = false, const FillMode& fill_mode = {});
  // The same on keys already parsed (the driver checks its script before it starts a run).
  HeadlessSession(const std::filesystem::path& dir, ScriptKeys keys, bool error_box_yes = false,
                  const FillMode& fill_mode = {});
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
