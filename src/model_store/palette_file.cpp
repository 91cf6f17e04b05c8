// Loading a palette file into the palette tables and onto the screen's palette.
#include "model_store/palette_file.h"

#include <array>
#include <cstdint>

#include "program.h"

namespace velmor {

namespace {

constexpr int palette_file = 2;
constexpr int record_length = 12;
constexpr int entries_in_file = 255;
// Entry 0 is never taken from the file: dark grey, all three components 20.
constexpr double entry_0_value = 1315860;

using PalRecord = std::array<uint8_t, record_length>;

int16_t little_endian_16(const PalRecord& record, int offset) {
  const auto low = static_cast<unsigned>(record[static_cast<size_t>(offset)]);
  const auto high = static_cast<unsigned>(record[static_cast<size_t>(offset) + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

bool is_component(int16_t c) {
  return c >= 0 && c <= 63;
}

// A bad component is reported once and the entry keeps its colour: were it stored, every
// later redraw would apply it again and fail again.
void take_record(Program& p, int r, const PalRecord& record) {
  const int16_t blue = little_endian_16(record, 2);
  const int16_t green = little_endian_16(record, 4);
  const int16_t red = little_endian_16(record, 6);
  if (!is_component(blue) || !is_component(green) || !is_component(red)) {
    p.raise_error(5);
    return;
  }
  Store& s = p.store;
  s.palette_blue[r] = blue;
  s.palette_green[r] = green;
  s.palette_red[r] = red;
  s.palette_value[r] =
      s.palette_red[r] + (s.palette_blue[r] * 65536.0f + s.palette_green[r] * 256.0f);
  p.screen.set_palette_entry(r, s.palette_value[r]);
}

}  // namespace

void load_palette_file(Program& p) {
  Store& s = p.store;
  p.files.open_records(palette_file, "pals\\" + s.palette_name + ".pal", record_length);
  // Without a "pals" folder the error has been shown; the palette stays as it was.
  if (!p.files.is_open(palette_file)) return;

  // The records are read and the file closed before any entry is set, so that an error
  // raised for a bad entry never leaves the file open behind an error path.
  std::array<PalRecord, entries_in_file + 1> records{};
  int records_read = 0;
  while (records_read < entries_in_file &&
         p.files.read_record(palette_file, records_read + 1, records[records_read + 1])) {
    ++records_read;
  }
  p.files.close(palette_file);

  for (int r = 1; r <= records_read; ++r) take_record(p, r, records[static_cast<size_t>(r)]);
  for (int r = 1; r <= entries_in_file; ++r) p.screen.set_palette_entry(r, s.palette_value[r]);
  p.screen.set_palette_entry(0, entry_0_value);
}

}  // namespace velmor
