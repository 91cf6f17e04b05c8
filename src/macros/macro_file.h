// Reading the macro files and the decoration file: both are read from file number 1 as text
// and number fields; a decoration section is a title and records up to the first record
// whose first field is exactly 0.
#pragma once

#include <string>
#include <string_view>

namespace velmor {

struct Program;

constexpr int macro_file_number = 1;

enum class DecorationSection { a, b, c, d, e };

// "data\macro-<id>.txt" for the id as typed.
std::string macro_file_path(std::string_view macro_id);
// Whether a typed id names a file directly inside data: no folder separator and no "..".
bool is_plain_macro_id(std::string_view macro_id);

// Opens the file as input file 1; the first search in it starts from its first field.
void open_macro_file(Program& p, std::string_view path);
// Reads fields of file 1 until one equals the keyword, from the start of the file just opened.
void search_from_start(Program& p, std::string_view keyword);

// section_a_fill_lines, then section_b_fill_lines.
void read_fill_line_counts(Program& p);

// The section's title into macro_line, then records r = 1, 2, ... into row r of the
// section's decoration tables, each field stored as soon as it is read (a row past a table's
// end is error 9 at that field). Stops after the end record and leaves section_end = its row.
// True when the section has records to draw.
bool read_decoration_section(Program& p, DecorationSection section);

}  // namespace velmor
