/*
 * Clips the screen to the fixed drawing area; the fill clears under the clip already in force,
 * then clips to the area and fills it.
 */
#include "view/drawing_area.h"

#include "platform/screen.h"

namespace velmor {

namespace {

constexpr double area_right = 1360.0;
constexpr double area_bottom = 1020.0;

}  // namespace

void clip_to_drawing_area(Screen& screen) {
  screen.set_clip_rectangle(0.0, 0.0, area_right, area_bottom);
}

void fill_drawing_area(Screen& screen, double colour) {
  screen.clear_screen();
  screen.set_clip_rectangle(0.0, 0.0, area_right, area_bottom, colour);
}

}  // namespace velmor
