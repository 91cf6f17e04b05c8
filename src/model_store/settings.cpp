// The settings reader. Sections come in a fixed order; anything before a keyword is skipped,
// so the file may carry notes between its sections.
#include "model_store/settings.h"

#include <array>
#include <span>
#include <string_view>

#include "model_store/keyword_search.h"
#include "program.h"

namespace velmor {

namespace {

constexpr int settings_file = 2;

constexpr std::array<std::string_view, 12> stored_view_keywords{
    "HighZ(full)",  "HighZ(zoom)",  "FarX(full)",   "FarX(zoom)",   "FarY(full)",   "FarY(zoom)",
    "Perspective1", "Perspective2", "Perspective3", "Perspective4", "Perspective5", "Perspective6"};

// A failed read ends its section: the value that failed holds 0, the later ones keep theirs.
void read_numbers(Program& p, std::span<float* const> targets) {
  for (float* target : targets) {
    if (!p.files.read_number(settings_file, *target)) return;
  }
}

// Each section returns false when its keyword was not found. The search has then read to the
// end of the file, where every later search would only fail again, so the reading stops; a
// failed value read (an overflowing number) leaves the later sections readable.
bool read_default_view(Program& p) {
  Store& s = p.store;
  const std::array<float*, 9> view{
      &s.perspective_point_x, &s.perspective_point_y, &s.perspective_point_z,
      &s.focal_point_x,       &s.focal_point_y,       &s.focal_point_z,
      &s.magnification,       &s.screen_pan_y,        &s.screen_pan_x};
  if (!skip_to_keyword(p, settings_file, "DEFAULTVIEW:")) return false;
  read_numbers(p, view);
  return true;
}

// Stored views keep their perspective point relative to their own focal point.
bool read_stored_view(Program& p, int k) {
  const std::array<float*, 9> view = view_preset_members(p.store, k);
  if (!skip_to_keyword(p, settings_file, stored_view_keywords[k - 1])) return false;
  read_numbers(p, view);
  *view[0] = *view[0] - *view[3];
  *view[1] = *view[1] - *view[4];
  *view[2] = *view[2] - *view[5];
  return true;
}

void read_sections(Program& p) {
  Store& s = p.store;
  if (!read_default_view(p)) return;
  if (!skip_to_keyword(p, settings_file, "DEFAULTPAL:")) return;
  p.files.read_string(settings_file, s.palette_name);
  if (!skip_to_keyword(p, settings_file, "BACKGROUNDCOLOR:")) return;
  p.files.read_number(settings_file, s.background_colour);
  for (int k = 1; k <= 12; ++k) {
    if (!read_stored_view(p, k)) return;
  }
}

}  // namespace

void read_settings_file(Program& p) {
  p.files.open_text(settings_file, "data\\start256.txt");
  p.store.file_line.clear();
  // A missing file has shown its one box; nothing can be read from it.
  if (p.files.is_open(settings_file)) read_sections(p);
  p.files.close(settings_file);
}

}  // namespace velmor
