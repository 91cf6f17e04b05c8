// Reading comma- and line-separated fields from a text input file held in memory. A line ends
// with CR, LF, CR LF or LF CR, so files written on any system read alike.
#include <algorithm>

#include "platform/number_scan.h"
#include "platform/open_file.h"
#include "platform/rounding.h"

namespace velmor {

namespace {

constexpr std::string_view separators = ",\r\n";

bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}

// Consumes the comma or the line end at `pos`, if one stands there.
void consume_separator(std::string_view s, size_t& pos) {
  if (pos >= s.size()) return;
  const char c = s[pos];
  if (c == ',') {
    ++pos;
    return;
  }
  if (!is_line_end(c)) return;
  ++pos;
  const char pair = c == '\r' ? '\n' : '\r';
  if (pos < s.size() && s[pos] == pair) ++pos;
}

// Drops everything up to the next comma or line end and consumes that separator.
void skip_rest_of_field(std::string_view s, size_t& pos) {
  pos = std::min(s.find_first_of(separators, pos), s.size());
  consume_separator(s, pos);
}

void skip_chars(std::string_view s, size_t& pos, std::string_view chars) {
  pos = std::min(s.find_first_not_of(chars, pos), s.size());
}

// A field opened by a double quote: up to the closing quote, commas and line ends included;
// an unclosed quote runs to the end of the file.
std::string quoted_field(std::string_view s, size_t& pos) {
  const size_t start = pos + 1;
  const size_t close = s.find('"', start);
  if (close == std::string_view::npos) {
    pos = s.size();
    return std::string(s.substr(start));
  }
  pos = close + 1;
  skip_rest_of_field(s, pos);
  return std::string(s.substr(start, close - start));
}

std::string plain_field(std::string_view s, size_t& pos) {
  const size_t end = std::min(s.find_first_of(separators, pos), s.size());
  size_t last = end;
  while (last > pos && (s[last - 1] == ' ' || s[last - 1] == '\t')) --last;
  std::string field(s.substr(pos, last - pos));
  pos = end;
  consume_separator(s, pos);
  return field;
}

// After a number's own characters: blanks followed by another character end the field there
// (so "1 2 3" holds three numbers); anything else up to the separator is dropped.
void end_number_field(std::string_view s, size_t& pos) {
  if (pos < s.size() && s[pos] == ' ') {
    skip_chars(s, pos, " ");
    if (pos < s.size() && s[pos] != ',' && !is_line_end(s[pos])) return;
  }
  skip_rest_of_field(s, pos);
}

// The next number field's scan; false at the end of the file (after blanks only).
bool next_number_field(std::string_view s, size_t& pos, NumberScan& scan) {
  skip_chars(s, pos, " ");
  if (pos >= s.size()) return false;
  scan = scan_number(s.substr(pos), true);
  pos += scan.length;
  end_number_field(s, pos);
  return true;
}

}  // namespace

bool Files::read_string(int number, std::string& target) {
  target.clear();
  OpenFile* file = file_in_mode(number, false);
  if (file == nullptr) return false;
  const std::string_view s = file->text;
  size_t& pos = file->position;
  skip_chars(s, pos, " \t");
  if (pos >= s.size()) {
    errors_.raise(62);
    return false;
  }
  target = s[pos] == '"' ? quoted_field(s, pos) : plain_field(s, pos);
  return true;
}

bool Files::scan_number_field(int number, NumberScan& scan) {
  OpenFile* file = file_in_mode(number, false);
  if (file == nullptr) return false;
  if (!next_number_field(file->text, file->position, scan)) {
    errors_.raise(62);
    return false;
  }
  return true;
}

bool Files::read_number(int number, float& target) {
  target = 0.0f;
  NumberScan scan;
  if (!scan_number_field(number, scan)) return false;
  const std::optional<float> value = number_as_float(scan);
  if (!value) {
    errors_.raise(6);
    return false;
  }
  target = *value;
  return true;
}

// Rounded from the double nearest the field rather than from its float, so that a field such
// as 2.50000001 is not first rounded to 2.5 and then to 2.
bool Files::read_flag(int number, int16_t& target) {
  target = 0;
  NumberScan scan;
  if (!scan_number_field(number, scan)) return false;
  const std::optional<double> value = number_as_double(scan);
  const std::optional<int64_t> flag =
      value ? round_to_int(*value, -32768, 32767) : std::optional<int64_t>{};
  if (!flag) {
    errors_.raise(6);
    return false;
  }
  target = static_cast<int16_t>(*flag);
  return true;
}

}  // namespace velmor
