/*
 * Steps a run's colour in a float the caller owns and passes a fill only when it differs from the
 * last one passed.
 */
#include "paint/colour_run.h"

#include "platform/screen.h"

namespace velmor {

ColourRun::ColourRun(float& colour, float step) : colour_(colour), step_(step) {
  colour_ = colour_ - 1.0f;
  if (step_ < 0.0f) colour_ = colour_ + 2.0f;
  if (step_ == 0.0f) colour_ = colour_ + 1.0f;
}

void ColourRun::step(Screen& screen) {
  colour_ = colour_ + step_;
  if (colour_ == 0.0f) colour_ = 1.0f;
  if (colour_ == 256.0f) colour_ = 255.0f;
  screen.set_draw_colour(colour_);
  current_colour_ = screen.draw_colour();
}

bool ColourRun::fill_is_new(const FillCorners& corners) {
  const Fill fill{corners, current_colour_};
  // Only the fill just before is remembered, so a repeat after a different fill is drawn again.
  if (last_fill_ && last_fill_->corners == fill.corners && last_fill_->colour == fill.colour) {
    return false;
  }
  last_fill_ = fill;
  return true;
}

}  // namespace velmor
