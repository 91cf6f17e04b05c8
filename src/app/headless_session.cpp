// One in-process run of the program on a key script, and the screen written out afterwards:
// PNG through the palette, raw palette indexes, and the character grid of the text cells.
#include <png.h>

#include <fstream>
#include <stdexcept>

#include "app/headless_session.h"
#include "app/main_cycle.h"
#include "platform/frame.h"

namespace velmor {

namespace {

// Turns a bad script into std::invalid_argument carrying the parser's message, so the string
// constructor and add_keys refuse it before any key reaches the backend.
ScriptKeys parsed_or_throw(std::string_view key_script) {
  std::string error;
  auto keys = parse_key_script(key_script, &error);
  if (!keys) throw std::invalid_argument(error);
  return std::move(*keys);
}

}  // namespace

HeadlessSession::HeadlessSession(const std::filesystem::path& dir, std::string_view key_script,
                                 bool error_box_yes, const FillMode& fill_mode)
    : HeadlessSession(dir, parsed_or_throw(key_script), error_box_yes, fill_mode) {}

// Members are built in declaration order, so the backend exists before the program that is given
// it; set_root then makes dir the program's file root.
HeadlessSession::HeadlessSession(const std::filesystem::path& dir, ScriptKeys keys,
                                 bool error_box_yes, const FillMode& fill_mode)
    : backend(std::move(keys), error_box_yes), program(backend, fill_mode) {
  program.files.set_root(dir);
}

RunEnd HeadlessSession::run(Entry first) {
  backend.start_run();
  try {
    run_main_cycle(program, first);
  } catch (const ProgramEnd&) {
    // The stop request is checked first, so a run stopped at the timeout reports stopped even if
    // its script was also used up; any other ProgramEnd counts as the program's own end.
    if (backend.stop_requested()) return RunEnd::stopped;
    if (backend.ended_by_script()) return RunEnd::script_used_up;
  }
  return RunEnd::program_end;
}

void HeadlessSession::add_keys(std::string_view key_script) {
  backend.add_keys(parsed_or_throw(key_script));
}

bool HeadlessSession::write_png(const std::filesystem::path& file) const {
  // Three bytes per pixel: 1620 x 1022 gives 4,966,920 bytes.
  std::vector<uint8_t> rgb(static_cast<size_t>(screen_width) * screen_height * 3);
  indexed_to_rgb(program.screen.pixels(), program.screen.palette(), rgb.data());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = screen_width;
  image.height = screen_height;
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 lets libpng take each row as width times three bytes; a nonzero result means
  // the file was written.
  const bool ok = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

bool HeadlessSession::write_raw(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  const auto& pixels = program.screen.pixels();
  out.write(reinterpret_cast<const char*>(pixels.data()),
            static_cast<std::streamsize>(pixels.size()));
  // Checking after close catches a failed final flush as well as a failed open or write.
  out.close();
  return !out.fail();
}

bool HeadlessSession::write_text(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << text_grid();
  out.close();
  return !out.fail();
}

std::string HeadlessSession::text_grid() const {
  std::string grid;
  // Each row adds its newline: 127 x 203 gives 25,781 characters.
  grid.reserve(static_cast<size_t>(text_rows) * (text_columns + 1));
  for (int row = 1; row <= text_rows; ++row) {
    for (int column = 1; column <= text_columns; ++column) {
      grid += program.screen.text_cell(row, column);
    }
    grid += '\n';
  }
  return grid;
}

}  // namespace velmor
