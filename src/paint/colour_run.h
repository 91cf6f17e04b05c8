// The colour of a run of plane fills, shared by the range hatching SK, SJ and the decoration
// section A: it starts next to the given colour, moves by a fixed step from plane to plane and
// never rests on 0 or 256; a fill that would repeat the one before it is left out. How the run
// walks its planes is the caller's.
#pragma once

#include <array>
#include <optional>

namespace velmor {

class Screen;

// The four point numbers a fill is drawn between, in the order the fill takes them.
using FillCorners = std::array<float, 4>;

class ColourRun {
 public:
  // `colour` holds the start colour; the run keeps its running colour there. It is set back by
  // one step's worth, so that the first plane gets start - 1 + step for a rising step,
  // start + 1 + step for a falling one and the start itself for a step of 0 (and so also for
  // a step of 1 or -1).
  ColourRun(float& colour, float step);

  // The next plane's colour: one step on, where exactly 0 becomes 1 and exactly 256 becomes
  // 255 (nothing else is clamped: a colour further off is refused with error 5 when it is made
  // current). Made the current colour.
  void step(Screen& screen);

  // Whether the fill of `corners` in the colour the last step made current is to be drawn. A
  // fill with the same corners in the same current colour as the last one drawn would set the
  // same pixels and leave the same values (an error it would raise was raised by that fill
  // already, and is not asked again within the command), so it is left out: a plane step far
  // below 1 then ends in a moment instead of filling for hours. Otherwise the fill is taken as
  // drawn.
  bool fill_is_new(const FillCorners& corners);

 private:
  struct Fill {
    FillCorners corners;
    int colour;
  };
  float& colour_;
  float step_;
  int current_colour_ = 0;
  std::optional<Fill> last_fill_;
};

}  // namespace velmor
