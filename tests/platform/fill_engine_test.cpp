// The fill engine: gathered lines set exactly the pixels of drawing each line at once, inside
// the clip rectangle, on one thread and in bands on several; its band workers start only with
// a fill large enough for them.
#include "platform/fill_engine.h"

#include <random>
#include <vector>

#include "screen_fixture.h"

namespace velmor::testing {
namespace {

using FillEngineTest = ScreenTest;

struct EngineCase {
  const char* name;
  FillMode mode;
};

// Random lines, some reaching past the clip rectangle or lying wholly outside it.
std::vector<PixelEnds> random_lines(int count) {
  std::mt19937 random(4711);
  std::uniform_int_distribution<int64_t> x(-300, 1700), y(-300, 1300);
  std::vector<PixelEnds> lines;
  for (int i = 0; i < count; ++i) lines.push_back({x(random), y(random), x(random), y(random)});
  return lines;
}

TEST_F(FillEngineTest, GatheredLinesSetThePixelsOfEachLineDrawnAtOnce) {
  const EngineCase cases[] = {
      {"one thread", {true, 1, 0}},
      {"bands on three threads", {true, 3, 0}},
      {"bands on eight threads", {true, 8, 0}},
      {"too few steps for the threads", {true, 8, int64_t{1} << 40}},
  };
  const std::vector<PixelEnds> lines = random_lines(3000);
  Errors reference_errors;
  Screen reference(reference_errors, nullptr);
  reference.set_clip_rectangle(40, 30, 1360, 1020);
  reference.set_draw_colour(77);
  for (const PixelEnds& l : lines) {
    reference.draw_line(static_cast<double>(l.x1), static_cast<double>(l.y1),
                        static_cast<double>(l.x2), static_cast<double>(l.y2));
  }
  for (const EngineCase& c : cases) {
    SCOPED_TRACE(c.name);
    FillEngine engine(c.mode);
    screen.new_image();
    screen.set_clip_rectangle(40, 30, 1360, 1020);
    screen.set_draw_colour(77);
    // Two fills on one engine: the second starts from none gathered.
    for (int fill = 0; fill < 2; ++fill) {
      engine.start_fill(screen, c.mode.parallel_from_steps);
      for (const PixelEnds& l : lines) engine.add(l);
      engine.draw_fill();
      EXPECT_TRUE(screen.pixels() == reference.pixels());
    }
  }
}

TEST_F(FillEngineTest, BandWorkersStartOnlyForAFillLargeEnoughForThem) {
  FillEngine engine({true, 4, 100000});
  screen.set_draw_colour(5);
  engine.start_fill(screen, 100000);
  engine.add({0, 0, 99, 0});  // 100 steps
  engine.draw_fill();
  EXPECT_EQ(engine.workers_started(), 0);
  engine.start_fill(screen, 100000);
  for (int64_t y = 0; y < 1000; ++y) engine.add({0, y, 1000, y});  // a million steps
  engine.draw_fill();
  EXPECT_EQ(engine.workers_started(), 3);
  EXPECT_EQ(count(5, 0, 0, 1000, 999), 1001 * 1000);
}

TEST_F(FillEngineTest, BandedLinesDrawFarLinesAtOnceAndTheRestWhenAskedWithOneTick) {
  FillEngine engine({true, 3, 0});
  screen.set_clip_rectangle(0, 0, 200, 200);
  screen.set_draw_colour(9);
  BandedLines lines(engine, screen, 0);
  lines.add(10.4f, 10.6f, 150.5f, 90.5f);
  lines.add(-1e12f, 50.0f, 1e12f, 50.0f);  // ends beyond whole pixels: drawn now
  EXPECT_EQ(count(9, 0, 0, 200, 200), 201);
  const int ticks = backend.ticks;
  lines.draw();
  EXPECT_EQ(backend.ticks, ticks + 1);
  Errors reference_errors;
  Screen reference(reference_errors, nullptr);
  reference.set_clip_rectangle(0, 0, 200, 200);
  reference.set_draw_colour(9);
  reference.draw_line(10.4, 10.6, 150.5, 90.5);
  reference.draw_line(-1e12, 50.0, 1e12, 50.0);
  EXPECT_TRUE(screen.pixels() == reference.pixels());
  lines.draw();  // none gathered since: no tick either
  EXPECT_EQ(backend.ticks, ticks + 1);
}

}  // namespace
}  // namespace velmor::testing
