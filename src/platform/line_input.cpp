// The line editor behind every prompt. The typed line never leaves the row it started on: a
// key whose echo would reach past column 201 is refused, so the cursor stays at column 202 at
// most and Backspace never has to follow a wrapped line (a panel prompt at column 172 leaves
// room for 30 characters minus the prompt).
#include "platform/line_input.h"

#include "platform/number_scan.h"
#include "platform/platform.h"

namespace velmor {

namespace {

constexpr size_t tab_width = 8;

bool is_character_key(const std::string& key) {
  if (key.size() != 1) return false;  // extended keys (0 and a scan code) are ignored
  const auto c = static_cast<unsigned char>(key[0]);
  return c >= 32 && c != 127;  // Escape and other control keys are ignored
}

class LineEditor {
 public:
  LineEditor(Platform& p, bool number)
      : p_(p), number_(number), row_(p.screen.cursor_row()), column_(p.screen.cursor_column()) {}

  // Reads keys until Enter; returns the line as typed.
  const std::string& read(AfterEnter after) {
    for (;;) {
      show_cursor(true);
      const std::string key = p_.keyboard.wait_key();
      if (key == keys::enter) break;
      if (key == keys::backspace) {
        remove_last();
      } else if (key == keys::tab) {
        if (!number_) add(std::string(tab_width - line_.size() % tab_width, ' '));
      } else if (is_character_key(key) && accepts(key[0])) {
        add(key);
      }
    }
    show_cursor(false);
    if (after == AfterEnter::next_row) p_.screen.new_line();
    return line_;
  }

 private:
  size_t room() const {
    const size_t used = static_cast<size_t>(column_) + line_.size();
    const auto columns = static_cast<size_t>(text_columns);
    return used < columns ? columns - used : 0;
  }

  bool in_open_quote() const {
    return !line_.empty() && line_[0] == '"' && line_.find('"', 1) == std::string::npos;
  }

  bool accepts(char c) const {
    if (number_) return is_number_prefix(line_ + c);
    return c != ',' || in_open_quote();
  }

  void add(const std::string& text) {
    if (text.size() > room()) return;
    p_.screen.print_string(text);
    line_ += text;
  }

  void remove_last() {
    if (line_.empty()) return;
    line_.pop_back();
    const double column = static_cast<double>(column_) + static_cast<double>(line_.size());
    p_.screen.move_text_cursor(row_, column);
    p_.screen.print_string(" ");
    p_.screen.move_text_cursor(row_, column);
  }

  void show_cursor(bool visible) {
    p_.backend.set_input_cursor(visible, row_, column_ + static_cast<int>(line_.size()));
  }

  Platform& p_;
  bool number_;
  int row_;
  int column_;
  std::string line_;
};

}  // namespace

bool is_number_prefix(std::string_view line) {
  return scan_number(line, false).length == line.size();
}

float line_input_number(Platform& platform, AfterEnter after) {
  const std::string line = LineEditor(platform, true).read(after);
  const std::optional<float> value = number_as_float(scan_number(line, false));
  if (!value) {
    platform.raise_error(6);
    return 0.0f;
  }
  return *value;
}

std::string line_input_text(Platform& platform, AfterEnter after) {
  std::string line = LineEditor(platform, false).read(after);
  if (line.empty() || line[0] != '"') return line;
  const size_t close = line.find('"', 1);
  return line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

}  // namespace velmor
