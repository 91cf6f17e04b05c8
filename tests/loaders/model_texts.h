// Model files for the tests, section by section; every section starts out empty (its end
// record at once) so a test states only what it is about.
#pragma once

#include <array>
#include <string>

namespace velmor::test {

inline const std::string end_cube = "999, 0, 0, 0, 0, 0, 0, 0, 0\n";
inline const std::string end_plane = "999, 0, 0, 0, 0, 0, 0\n";
inline const std::string end_curve =
    "999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n";
inline const std::string script_stop = "TRAN\nSTOP\n";

// A box_row record: corners, step, last slot, an unused number, colour.
inline std::string row(const std::string& corners, const std::string& step,
                       const std::string& last_slot, const std::string& colour = "50") {
  return corners + ", " + step + ", " + last_slot + ", 0, " + colour + "\n";
}

struct SModel {
  std::string light_dark = "1, 3\n";
  std::string wire_colours = "0, 11, 12, 13, 14, 15, 10, 9, 8\n";
  std::string begin_end = "1, 2, 3, 4, 5, 6\n";
  std::string standard = "999, 0, 0, 0\n";
  std::array<std::string, 5> lines{"999, 999\n", "999, 999\n", "999, 999\n", "999, 999\n",
                                   "999, 999\n"};
  std::string cubes20 = end_cube, cubes40 = end_cube, cubes60 = end_cube;
  std::string planes = end_plane;
  std::string framing1 = "0, 999\n", framing2 = "0, 999\n";
  std::string script = script_stop;

  std::string free_part() const {
    std::string text = "LIGHTDARK:\n" + light_dark + "WIRECOLORS:\n" + wire_colours +
                       "BEGIN-END:\n" + begin_end + "STANDARD:\n" + standard;
    for (int k = 0; k < 5; ++k) {
      text += "LINEG" + std::to_string(k + 1) + ":\n" + lines[static_cast<size_t>(k)];
    }
    return text;
  }
  std::string text() const {
    return free_part() + "AUTOCUBE20:\n" + cubes20 + "AUTOCUBE40:\n" + cubes40 + "AUTOCUBE60:\n" +
           cubes60 + "AUTOPLANE:\n" + planes + "AUTOFRAMING1:\n" + framing1 + "AUTOFRAMING2:\n" +
           framing2 + script;
  }
};

inline const std::string empty_row = row("0, 0, 0, 1, 1, 1", "2", "-1");

struct AModel {
  std::string wire_colours = "0, 11, 12, 13, 14\n";
  std::string row00 = empty_row, row20 = empty_row, row40 = empty_row;
  std::string cubes60 = end_cube;
  std::string framing1 = "1, 1, 999\n", framing2 = "1, 1, 999\n";
  std::string script = script_stop;

  std::string text() const {
    return "LIGHTDARK:\n2, 4\nWIRECOLORS:\n" + wire_colours + "BEGIN-END:\n0, 0, 0, 0, 0, 0\n" +
           "AUTOCUBE00:\n" + row00 + "AUTOCUBE20:\n" + row20 + "AUTOCUBE40:\n" + row40 +
           "AUTOCUBE60:\n" + cubes60 + "AUTOFRAMING1:\n" + framing1 + "AUTOFRAMING2:\n" + framing2 +
           script;
  }
};

struct EightModel {
  std::array<std::string, 8> rows{empty_row, empty_row, empty_row, empty_row,
                                  empty_row, empty_row, empty_row, empty_row};
  std::string framing1 = "1, 1, 999\n", framing2 = "1, 1, 999\n";
  std::string script = script_stop;

  std::string text() const {
    std::string text =
        "LIGHTDARK:\n2, 4\nWIRECOLORS:\n0, 11, 12, 13, 14\n"
        "BEGIN-END:\n0, 0, 0, 0, 0, 0\n";
    for (int k = 0; k < 8; ++k) {
      text += "AUTOCUBE" + std::to_string(k) + "0:\n" + rows[static_cast<size_t>(k)];
    }
    return text + "AUTOFRAMING1:\n" + framing1 + "AUTOFRAMING2:\n" + framing2 + script;
  }
};

// One curve record: n, then arc 1 and arc 2 as ten numbers each (start angle, span, ra, rb,
// centre x, y, z, sweep start, sweep step, amplitude).
inline std::string curve(const std::string& n, const std::string& arc1, const std::string& arc2) {
  return n + ", " + arc1 + ", " + arc2 + "\n";
}
// The quarter circle of radius 10 from 90 degrees down to 0, three points per arc.
inline const std::string quarter_arc_low = "90, 90, 10, 10, 0, 0, 0, 0, 0, 0";
inline const std::string quarter_arc_high = "90, 90, 10, 10, 0, 0, 5, 0, 0, 0";
inline const std::string quarter_curve = curve("6", quarter_arc_low, quarter_arc_high);

struct CurveModel {
  std::string wire_colours = "16, 14\n";
  std::string records = end_curve;
  std::string script = script_stop;

  std::string text() const {
    return "WIRECOLORS:\n" + wire_colours + "DARKESTCOLOR:\n128\nBEGIN-END:\n1, 3, 4, 6, 0, 0\n" +
           "CURVDATA:\n" + records + script;
  }
};

struct MModel {
  SModel free;  // its box, plane and framing sections are not used
  std::string row20 = empty_row;
  std::string cubes40 = end_cube;
  std::string planes = end_plane;
  std::string framing1 = "0, 999\n", framing2 = "0, 999\n";
  std::string records = end_curve;
  std::string script = script_stop;

  std::string text() const {
    return free.free_part() + "AUTOCUBE20:\n" + row20 + "AUTOCUBE40:\n" + cubes40 + "AUTOPLANE:\n" +
           planes + "AUTOFRAMING1:\n" + framing1 + "AUTOFRAMING2:\n" + framing2 +
           "DARKESTCOLOR:\n96\nCURVDATA:\n" + records + script;
  }
};

}  // namespace velmor::test
