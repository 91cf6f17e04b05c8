// The Enhance "P": the corner order of least screen perimeter, the helper colour of the first
// pass, and the painted pixels against a plain outline-and-fill of the same corners.
#include "paint/quad_paint.h"

#include <random>

#include "support/yes_box.h"

#include "paint_test_support.h"

namespace velmor::test {
namespace {

struct OrderCase {
  const char* name;
  float x[4], y[4];  // screen positions of points 11..14, typed as corners 1..4
  int order[4];      // the point numbers of corners 1..4 afterwards
};

const OrderCase order_cases[] = {
    {"outline order kept", {0, 10, 10, 0}, {0, 0, 10, 10}, {11, 12, 13, 14}},
    {"corners 1 and 2 diagonal", {0, 10, 10, 0}, {0, 10, 0, 10}, {11, 13, 12, 14}},
    {"corners 3 and 4 crossed", {0, 10, 0, 10}, {0, 0, 10, 10}, {11, 12, 14, 13}},
    {"a tie with the first order goes to 1-2-4-3", {0, 10, 5, 5}, {0, 0, 10, 10}, {11, 12, 14, 13}},
    {"a tie of the last two goes to 1-3-2-4", {0, 10, 1, 2}, {0, 0, 0, 0}, {11, 13, 12, 14}},
    {"four corners on one position", {5, 5, 5, 5}, {5, 5, 5, 5}, {11, 13, 12, 14}},
};

TEST(CornerOrder, LeastPerimeterWithItsTieRules) {
  YesBox box;
  Errors errors;
  errors.box = &box;
  Store s(errors);
  for (const OrderCase& c : order_cases) {
    for (int k = 0; k < 4; ++k) {
      s.paint_corner_point[k + 1] = static_cast<float>(11 + k);
      s.point_screen_x[11 + k] = c.x[k];
      s.point_screen_y[11 + k] = c.y[k];
    }
    min_perimeter_order(s);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.paint_corner_point[k + 1], c.order[k]) << c.name << ", corner " << k + 1;
    }
  }
  EXPECT_TRUE(box.numbers.empty());
}

TEST(CornerOrder, PerimetersAreSummedFromSingleSides) {
  YesBox box;
  Errors errors;
  errors.box = &box;
  Store s(errors);
  const float x[4] = {0, 3, 3, 0}, y[4] = {0, 0, 4, 4};
  for (int k = 0; k < 4; ++k) {
    s.paint_corner_point[k + 1] = static_cast<float>(1 + k);
    s.point_screen_x[1 + k] = x[k];
    s.point_screen_y[1 + k] = y[k];
  }
  min_perimeter_order(s);
  EXPECT_EQ(s.perimeter_1234, 14.0f);
  EXPECT_EQ(s.perimeter_1243, 3.0f + 5.0f + 3.0f + 5.0f);
  EXPECT_EQ(s.perimeter_1324, 5.0f + 4.0f + 5.0f + 4.0f);
}

TEST(HelperColour, OneAboveThePaintColourAnd254ForWhatWouldBe256) {
  const struct {
    float paint, helper;
  } cases[] = {{1, 2},        {100, 101},     {254, 255}, {254.25f, 255.25f},
               {254.5f, 254}, {254.75f, 254}, {255, 254}, {100.5f, 101.5f}};
  for (const auto& c : cases) EXPECT_EQ(helper_colour_for(c.paint), c.helper) << c.paint;
}

// The painting done the plain way on a copy of the screen: the outline with the
// screen's lines, then a 4-connected fill that visits pixel by pixel.
void plain_fill(Screen& screen, int sx, int sy, int colour) {
  const ClipRect clip = screen.clip_rectangle();
  std::vector<uint8_t> seen(static_cast<size_t>(screen_width) * screen_height, 0);
  std::vector<std::pair<int, int>> todo{{sx, sy}};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < clip.x0 || x > clip.x1 || y < clip.y0 || y > clip.y1) continue;
    uint8_t& mark = seen[static_cast<size_t>(y) * screen_width + x];
    if (mark || screen.pixel(x, y) == colour) continue;
    mark = 1;
    screen.set_pixel(x, y, colour);
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
}

void plain_paint(Screen& screen, const float (&x)[4], const float (&y)[4], int colour, int helper) {
  for (int c : {helper, colour}) {
    screen.set_draw_colour(c);
    for (int k = 0; k < 4; ++k) screen.draw_line(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
    const float cx = (((x[0] + x[1]) + x[2]) + x[3]) / 4.0f;
    const float cy = (((y[0] + y[1]) + y[2]) + y[3]) / 4.0f;
    plain_fill(screen, static_cast<int>(std::nearbyint(cx)), static_cast<int>(std::nearbyint(cy)),
               c);
  }
}

class QuadPaint : public PaintTest {
 protected:
  // Points 1..4 at these screen positions, and the same picture on a second screen.
  void place(const float (&x)[4], const float (&y)[4]) {
    for (int k = 0; k < 4; ++k) set_screen_point(k + 1, x[k], y[k]);
  }
  Errors plain_errors;
  Screen plain{plain_errors, nullptr};
};

TEST_F(QuadPaint, CornersTypedCrossingPaintTheWholeRectangle) {
  screen().set_clip_rectangle(0, 0, 1360, 1020, 9);
  place({100, 300, 300, 100}, {100, 100, 200, 200});
  EXPECT_EQ(run(Entry::paint_quad_command, "1\n3\n2\n4\n0\n256\n7\n"), Entry::enhance_entry);
  EXPECT_EQ(count_pixels(7), 201 * 101);
  EXPECT_EQ(count_pixels(8), 0);  // the first pass is painted over entirely
  EXPECT_EQ(screen().pixel(99, 150), 9);
  EXPECT_EQ(screen().pixel(200, 201), 9);
  const float order[] = {1, 2, 3, 4};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(s().paint_corner_point[k], order[k - 1]);
  EXPECT_EQ(prompts.asked_at(111), std::vector<std::string>{"POINT 1? "});
  EXPECT_EQ(prompts.asked_at(117), std::vector<std::string>{"POINT 4? "});
  EXPECT_EQ(prompts.asked_at(119), std::vector<std::string>(3, "COLOR (1-255 ONLY) ? "));
  EXPECT_EQ(s().helper_colour, 8);
  EXPECT_EQ(s().helper_pass, 0);
}

// Over a cluttered picture (pixels of the paint and helper colours inside the outline), a
// concave outline and the whole drawing area: the same pixels as the plain painting.
TEST_F(QuadPaint, SamePixelsAsThePlainOutlineAndFill) {
  const struct {
    float x[4], y[4];
  } shapes[] = {
      {{100, 700, 650, 90}, {80, 120, 600, 560}},
      {{200, 600, 400, 420}, {200, 220, 700, 300}},  // the seed lies outside this arrow head
      {{0, 1360, 1360, 0}, {0, 0, 1020, 1020}},
      {{-50, 1500, 1400, 30}, {-40, 10, 1100, 990}},  // corners off the drawing area
  };
  std::mt19937 random(7);
  for (const auto& shape : shapes) {
    // The same picture on both screens.
    for (Screen* on : {&screen(), &plain}) on->set_clip_rectangle(0, 0, 1360, 1020, 3);
    for (int n = 0; n < 20000; ++n) {
      const int x = static_cast<int>(random() % 1361), y = static_cast<int>(random() % 1021);
      const int colour = std::vector<int>{7, 8, 5}[random() % 3];
      for (Screen* on : {&screen(), &plain}) on->set_pixel(x, y, colour);
    }
    place(shape.x, shape.y);
    run(Entry::paint_quad_command, "1\n2\n3\n4\n7\n");
    float x[4], y[4];  // in the order the command chose
    for (int k = 0; k < 4; ++k) {
      const float point = s().paint_corner_point[k + 1];
      x[k] = s().point_screen_x[point];
      y[k] = s().point_screen_y[point];
    }
    plain_paint(plain, x, y, 7, 8);
    int differ = 0;
    for (int py = 0; py <= 1020; ++py) {
      for (int px = 0; px <= 1360; ++px) differ += screen().pixel(px, py) != plain.pixel(px, py);
    }
    EXPECT_EQ(differ, 0) << "corners at " << shape.x[0] << "," << shape.y[0];
  }
}

// A paint colour from 254.5 up rounds its helper to 256: it takes 254 and the quadrilateral
// is painted without an error; whole colours keep their helper.
TEST_F(QuadPaint, ColoursNear255PaintWithoutAnError) {
  const struct {
    const char* typed;
    int inside;
  } cases[] = {{"255", 255}, {"254.5", 254}, {"254.75", 255}, {"254", 254}, {"1", 1}};
  place({400, 500, 500, 400}, {400, 400, 480, 480});
  for (const auto& c : cases) {
    screen().set_clip_rectangle(0, 0, 1360, 1020, 2);
    run(Entry::paint_quad_command, std::string("1\n2\n3\n4\n") + c.typed + "\n");
    EXPECT_EQ(count_pixels(c.inside), 101 * 81) << c.typed;
  }
  EXPECT_TRUE(t.backend.boxes.empty());
}

TEST_F(QuadPaint, APointPastTheTableIsError9) {
  place({400, 500, 500, 400}, {400, 400, 480, 480});
  run(Entry::paint_quad_command, "1\n2\n3\n1002\n7\n");
  ASSERT_FALSE(t.backend.boxes.empty());
  EXPECT_EQ(t.backend.boxes, std::vector<int>{9});
}

}  // namespace
}  // namespace velmor::test
