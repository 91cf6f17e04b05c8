// The transformation script read from a real text file: command keywords, record counts,
// end records, the formulas and their precision, and the errors that end a script.
#include "geometry/transform_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "program.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

struct Xyz {
  float x, y, z;
  bool operator==(const Xyz&) const = default;
};

void PrintTo(const Xyz& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}

class TransformScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("velmor_script_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    p.files.set_root(dir);
  }
  void TearDown() override {
    p.files.close_all();
    fs::remove_all(dir);
  }

  void run(const std::string& script) {
    std::ofstream(dir / "x.txt", std::ios::binary) << script;
    // As a loader opens its model file: no keyword left from an earlier file counts.
    s.file_line.clear();
    p.files.open_text(2, "x.txt");
    run_transform_script(p);
  }
  // A point built as the loaders build it: world and working coordinates equal.
  void put(int i, Xyz c) {
    s.point_world_x[i] = s.point_view_x[i] = c.x;
    s.point_world_y[i] = s.point_view_y[i] = c.y;
    s.point_world_z[i] = s.point_view_z[i] = c.z;
  }
  Xyz world(int i) {
    return {s.point_world_x.raw(i), s.point_world_y.raw(i), s.point_world_z.raw(i)};
  }
  Xyz view(int i) { return {s.point_view_x.raw(i), s.point_view_y.raw(i), s.point_view_z.raw(i)}; }
  // Both coordinate sets hold c.
  void expect_point(int i, Xyz c) {
    EXPECT_EQ(world(i), c) << "world of point " << i;
    EXPECT_EQ(view(i), c) << "working of point " << i;
  }

  fs::path dir;
  test::TestBackend backend;  // no keys; error boxes answered Yes
  Program p{backend};
  Store& s = p.store;
};

TEST_F(TransformScriptTest, ScriptOfOnlyTranAndStopChangesNothing) {
  put(1, {1, 2, 3});
  run("notes, TRANSLATE:\n1,1,5,5,5\nTRAN\nSTOP\nTRAN\nTRANSLATE:\n1,1,1,1,1\n999,0,0,0,0\n");
  expect_point(1, {1, 2, 3});
  EXPECT_EQ(s.file_line, "STOP");
  EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(TransformScriptTest, TranslateRangesInFileOrder) {
  for (int i = 1; i <= 6; ++i) put(i, {0, 0, 0});
  run("TRAN\nTRANSLATE:\n5,3,1,1,1\n1,2,1,0,0\n2,3,1,0.5,-2\n999,0,0,0,0\n"
      "TRAN\nSTEP10TRANSLATE:\n6,6,0,3,0\n999,0,0,0,0\nTRAN\nSTOP\n");
  expect_point(1, {1, 0, 0});
  expect_point(2, {2, 0.5f, -2});  // in two ranges: moved twice
  expect_point(3, {1, 0.5f, -2});
  expect_point(4, {0, 0, 0});
  expect_point(5, {0, 0, 0});
  expect_point(6, {0, 3, 0});
}

TEST_F(TransformScriptTest, Step10TranslateMovesEveryTenthPoint) {
  for (int i = 1; i <= 32; ++i) put(i, {1, 1, 1});
  run("TRAN\nSTEP10TRANSLATE:\n1,31,0,0,2\n999,0,0,0,0\nTRAN\nSTOP\n");
  for (int i = 1; i <= 32; ++i) {
    const bool moved = i % 10 == 1;
    expect_point(i, {1, 1, moved ? 3.0f : 1.0f});
  }
}

TEST_F(TransformScriptTest, SetCommandsWriteOneAxisOfOnePoint) {
  put(3, {1, 2, 3});
  s.point_view_x[3] = 9;  // an older working value is replaced, the other axes keep theirs
  run("TRAN\nXTRANSFORMATIONS:\n3,7.5\n999,0\nTRAN\nZTRANSFORMATIONS:\n3,-4\n999,0\nTRAN\nSTOP\n");
  expect_point(3, {7.5f, 2, -4});
}

TEST_F(TransformScriptTest, ResizeScalesTheWorkingCoordinates) {
  put(1, {1, 1, 1});
  s.point_view_x[1] = 2, s.point_view_y[1] = 3, s.point_view_z[1] = 4;
  run("TRAN\nRESIZE:\n1,1,2,0.5,-1\n999,0,0,0,0\nTRAN\nSTOP\n");
  expect_point(1, {4, 1.5f, -4});
}

// The angle is rounded to single precision before its cosine is taken: cos of 1.570795f is
// 1.2676e-6, while cos of the double 1.570795 would be 1.3268e-6.
TEST_F(TransformScriptTest, XRotateTranslateTurnsBySinglePrecisionAngle) {
  put(1, {0, 1, 0});
  s.point_view_x[1] = 5;  // working coordinates relative to a focal point: not the source
  run("TRAN\nXROTATETRANSLATE:\n1,1,90,0,0,0\n999,0,0,0,0,0\nTRAN\nSTOP\n");
  const float r = static_cast<float>(3.14159 * 90.0 / 180.0);
  const Xyz want{0, static_cast<float>(std::cos(static_cast<double>(r))),
                 static_cast<float>(std::sin(static_cast<double>(r)))};
  expect_point(1, want);
  EXPECT_NEAR(world(1).y, 1.2676e-6, 1e-10);
  EXPECT_EQ(world(1).z, 1.0f);
}

TEST_F(TransformScriptTest, RotateTranslateTurnsEachAxisInItsSense) {
  struct Case {
    const char* command;
    Xyz from, to;
  };
  // 90 degrees, then moved by (10, 20, 30).
  const Case cases[] = {{"XROTATETRANSLATE:", {7, 1, 0}, {17, 20, 31}},
                        {"YROTATETRANSLATE:", {0, 7, 1}, {11, 27, 30}},
                        {"ZROTATETRANSLATE:", {1, 0, 7}, {10, 21, 37}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    put(1, c.from);
    run(std::string("TRAN\n") + c.command + "\n1,1,90,10,20,30\n999,0,0,0,0,0\nTRAN\nSTOP\n");
    p.files.close(2);
    EXPECT_NEAR(world(1).x, c.to.x, 1e-5);
    EXPECT_NEAR(world(1).y, c.to.y, 1e-5);
    EXPECT_NEAR(world(1).z, c.to.z, 1e-5);
    EXPECT_EQ(view(1), world(1));
  }
}

// Repeat m turns its block by m steps of 10 degrees about Y, X toward Z (the other way round
// from YROTATETRANSLATE:), and raises it by m steps of 5.
TEST_F(TransformScriptTest, YWrapTurnsAndRaisesEachBlockOneStepFurther) {
  for (int i = 1; i <= 25; ++i) put(i, {1, 0, 0});
  run("TRAN\nYWRAP:\n1,4,10,3,5\n999,0,0,0,0\nTRAN\nSTOP\n");
  const float r = static_cast<float>(3.14159 * 10.0 / 180.0);
  float turn = 0;
  for (int m = 1; m <= 3; ++m) {
    turn = turn + r;
    const Xyz want{static_cast<float>(std::cos(static_cast<double>(turn))), 5.0f * m,
                   static_cast<float>(std::sin(static_cast<double>(turn)))};
    for (int k = 0; k < 4; ++k) expect_point(10 * (m - 1) + 1 + k, want);
    expect_point(10 * (m - 1) + 5, {1, 0, 0});
  }
  EXPECT_NEAR(world(21).z, std::sin(std::numbers::pi / 6), 1e-5);
  expect_point(31, {0, 0, 0});
}

TEST_F(TransformScriptTest, XAndZWrapsTurnLikeTheirRotateCommands) {
  put(1, {0, 1, 0});
  put(2, {1, 0, 0});
  run("TRAN\nXWRAP:\n1,1,90,1,3\n999,0,0,0,0\nTRAN\nZWRAP:\n2,2,90,1,4\n999,0,0,0,0\nTRAN\nSTOP\n");
  EXPECT_NEAR(world(1).x, 3, 1e-6);
  EXPECT_NEAR(world(1).y, 0, 1e-5);
  EXPECT_NEAR(world(1).z, 1, 1e-6);
  EXPECT_NEAR(world(2).x, 0, 1e-5);
  EXPECT_NEAR(world(2).y, 1, 1e-6);
  EXPECT_NEAR(world(2).z, 4, 1e-6);
}

// 800 empty wrap records fill the list; the 801st line is not a record but text passed over
// by the search for the next "TRAN".
TEST_F(TransformScriptTest, ListEndsAfterItsMostRecordsWithoutEndRecord) {
  put(1, {0, 0, 0});
  put(2, {0, 0, 0});
  std::string script = "TRAN\nYWRAP:\n";
  for (int k = 0; k < 800; ++k) script += "5,3,0,1,0\n";
  script += "1,1,90,1,7\nTRAN\nTRANSLATE:\n2,2,1,0,0\n999,0,0,0,0\nTRAN\nSTOP\n";
  run(script);
  expect_point(1, {0, 0, 0});
  expect_point(2, {1, 0, 0});
}

TEST_F(TransformScriptTest, UnknownKeywordsEndTheScript) {
  for (const char* keyword : {"stop", "TRANSLTE:", "translate:"}) {
    SCOPED_TRACE(keyword);
    put(1, {0, 0, 0});
    run(std::string("TRAN\n") + keyword +
        "\n1,1,1,1,1\nTRAN\nTRANSLATE:\n1,1,1,1,1\n999,0,0,0,0\n");
    p.files.close(2);
    expect_point(1, {0, 0, 0});
    EXPECT_EQ(s.file_line, keyword);
  }
}

TEST_F(TransformScriptTest, EndOfFileTakesTheArmedPathWithError62) {
  struct Case {
    const char* name;
    const char* script;
    Xyz point_1;
  };
  const Case cases[] = {{"no TRAN", "notes\n1,2,3\n", {0, 0, 0}},
                        {"TRAN last", "TRAN", {0, 0, 0}},
                        {"inside a record", "TRAN\nTRANSLATE:\n1,1,1,0,0\n2,2,1", {1, 0, 0}},
                        {"no STOP", "TRAN\nTRANSLATE:\n1,1,1,0,0\n999,0,0,0,0\n", {1, 0, 0}}};
  p.errors.error_handler_index = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put(1, {0, 0, 0});
    try {
      run(c.script);
      ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.number, 62);
    }
    p.files.close(2);
    expect_point(1, c.point_1);
  }
}

// Without an armed path the error box answers Yes: the script stops at the failed read
// instead of reading past the end again and again.
TEST_F(TransformScriptTest, FailedReadEndsTheScriptWhenTheErrorBoxGoesOn) {
  put(1, {0, 0, 0});
  run("TRAN\nTRANSLATE:\n1,1,1,0,0\n2,2");
  EXPECT_EQ(backend.boxes, std::vector<int>{62});
  expect_point(1, {1, 0, 0});
}

TEST_F(TransformScriptTest, PointPastTheTableRaisesErrorNine) {
  put(1000, {0, 0, 0});
  put(1001, {0, 0, 1});
  p.errors.error_handler_index = 2;
  try {
    run("TRAN\nTRANSLATE:\n1000,1005,1,0,0\n999,0,0,0,0\nTRAN\nSTOP\n");
    ADD_FAILURE() << "no error raised";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number, 9);
  }
  expect_point(1000, {1, 0, 0});
  expect_point(1001, {1, 0, 1});
}

// Answered Yes, error 9 ends the record's range at its first bad point (a range to 1e30 would
// otherwise raise it for ever) and the script reads on.
TEST_F(TransformScriptTest, PointPastTheTableEndsTheRangeWhenTheErrorBoxGoesOn) {
  put(1001, {0, 0, 0});
  put(5, {0, 0, 0});
  run("TRAN\nTRANSLATE:\n1001,1e30,1,0,0\n5,5,0,1,0\n999,0,0,0,0\n"
      "TRAN\nXTRANSFORMATIONS:\n-3,8\n999,0\nTRAN\nSTOP\n");
  EXPECT_EQ(backend.boxes, (std::vector<int>{9, 9}));
  expect_point(1001, {1, 0, 0});
  expect_point(5, {0, 1, 0});
  expect_point(0, {0, 0, 0});
}

}  // namespace
}  // namespace velmor
