// The store dump, generated from the same member lists as the store itself, so a member added
// to a fields/*.def file appears in it without further work.
#include "model_store/store_dump.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace velmor {

namespace {

std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// A quoted text field may span lines; line ends are escaped so each value keeps one line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

template <int Hi>
void dump_table(std::ostream& out, const char* name, const Table<Hi>& table) {
  for (int i = 0; i <= Hi; ++i) {
    const float value = table.raw(i);
    if (value != 0.0f) out << name << '[' << i << "] " << number_text(value) << '\n';
  }
}

}  // namespace

void dump_store(const Store& s, std::ostream& out) {
#define VELMOR_NUMBER(name) out << #name " " << number_text(s.name) << '\n';
#define VELMOR_TEXT(name) out << #name " " << quoted(s.name) << '\n';
#define VELMOR_TABLE(name, hi) dump_table(out, #name, s.name);
#define VELMOR_FLAG16(name) out << #name " " << static_cast<int>(s.name) << '\n';
#include "model_store/fields/all.def"
#undef VELMOR_NUMBER
#undef VELMOR_TEXT
#undef VELMOR_TABLE
#undef VELMOR_FLAG16
}

}  // namespace velmor
