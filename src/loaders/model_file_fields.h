// Reading the open model file (number 2): keyword searches, number fields and the fixed-size
// sections every family shares. Each reader returns false once a read of the file failed:
// that only comes back when the error box let the load go on, and then the file is used up,
// so the body stops instead of failing read after read.
#pragma once

#include <initializer_list>
#include <string_view>

namespace velmor {

struct Program;

inline constexpr int model_file = 2;

bool find_section(Program& p, std::string_view keyword);
// Numbers into the targets in order; stops at the first failed read (which stored its 0).
bool read_numbers(Program& p, std::initializer_list<float*> targets);

// True when v, rounded half to even, is an index of the point table (0..1001).
bool is_point_index(float v);

// "LIGHTDARK:": shade_down_face, shade_up_face.
bool read_light_dark(Program& p);
// "WIRECOLORS:": the fill colour and the colours of the groups the family fills. A colour
// outside 0..255 is refused with error 5 before it can reach the redraw; the colour keeps
// its earlier value.
bool read_wire_colours(Program& p, std::initializer_list<float*> colours);
// "BEGIN-END:": the six rotation-range values.
bool read_begin_end(Program& p);
// "DARKESTCOLOR:": depth_ramp_start.
bool read_darkest_colour(Program& p);

}  // namespace velmor
