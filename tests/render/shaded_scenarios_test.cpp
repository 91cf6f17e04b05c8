// The shaded renderers reached from the Enhance menu in the running program: a render keyword,
// the data type and number, the hidden reload, the render, and the Enhance menu again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "model_store/store_dump.h"
#include "support/test_program.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

const fs::path shipped = VELMOR_SOURCE_DIR;

std::string panel(const HeadlessSession& s, int row) {
  return s.program.screen.text_row(row).substr(171, 30);
}

void expect_enhance_menu_waiting(const HeadlessSession& s) {
  EXPECT_EQ(panel(s, 60), "Enhance menu                  ");
  EXPECT_EQ(panel(s, 90).substr(0, 2), "? ");
}

std::vector<uint8_t> drawing_area(const HeadlessSession& s) {
  std::vector<uint8_t> out;
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) out.push_back(s.program.screen.pixel(x, y));
  }
  return out;
}

std::string dump(const HeadlessSession& s) {
  std::ostringstream out;
  dump_store(s.program.store, out);
  return out.str();
}

// The shipped settings and palette with one model of our own.
class ModelDir {
 public:
  explicit ModelDir(const std::string& file, const std::string& text) {
    fs::create_directories(dir_.path() / "data");
    fs::create_directories(dir_.path() / "pals");
    fs::copy_file(shipped / "data" / "start256.txt", dir_.path() / "data" / "start256.txt");
    fs::copy_file(shipped / "pals" / "velmor.pal", dir_.path() / "pals" / "velmor.pal");
    dir_.write(fs::path("data") / file, text);
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  ScratchDir dir_;
};

// A free plane (face 1, colour 0, grid lines across 1-2 / 3-4), a box turned 0 and a box turned
// a quarter, under the default view; faces 3 and 4 light darker and lighter.
const char* const small_model =
    "LIGHTDARK:\n3, 4\nWIRECOLORS:\n16, 15, 11, 13, 12, 14, 14, 12, 10\n"
    "BEGIN-END:\n0, 0, 0, 0, 0, 0\n"
    "STANDARD:\n0, 20, 20, 0\n0, 50, 20, 0\n0, 20, 50, 0\n0, 50, 50, 0\n999, 0, 0, 0\n"
    "LINEG1:\n1, 2\n2, 4\n4, 3\n3, 1\n999, 999\nLINEG2:\n999, 999\nLINEG3:\n999, 999\n"
    "LINEG4:\n999, 999\nLINEG5:\n999, 999\n"
    "AUTOCUBE20:\n1, 25, 25, 0, 35, 35, 10, 0, 10\n999, 0, 0, 0, 0, 0, 0, 0, 0\n"
    "AUTOCUBE40:\n1, 38, 38, 0, 46, 46, 10, 1, 20\n999, 0, 0, 0, 0, 0, 0, 0, 0\n"
    "AUTOCUBE60:\n999, 0, 0, 0, 0, 0, 0, 0, 0\n"
    "AUTOPLANE:\n0, 1, 2, 3, 4, 1, 0\n999, 0, 0, 0, 0, 0, 0\n"
    "AUTOFRAMING1:\n1, 3\n0, 999\nAUTOFRAMING2:\n0, 999\nTRAN\nSTOP\n";

TEST(ShadedScenario, P1StepsTheLitFacesOfASmallModel) {
  ModelDir dir("S-7.txt", small_model);
  HeadlessSession s(dir.path(), "EN\nP1\nS\n7\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  const std::string store = dump(s);
  // Box turned 0: faces 3 and 4 step down and up. Box turned 1: face f lights as f - 1, so
  // face 4 steps down and face 1 up. The free plane: colour 0 made 1, lit face 1.
  for (const char* line :
       {"plane_colour[201] 10\n", "plane_colour[203] 9\n", "plane_colour[204] 11\n",
        "plane_colour[205] 10\n", "plane_lit_face[203] 3\n", "plane_lit_face[206] 6\n",
        "plane_colour[401] 21\n", "plane_colour[402] 20\n", "plane_colour[404] 19\n",
        "plane_lit_face[401] 4\n", "plane_lit_face[402] 1\n", "plane_lit_face[404] 3\n",
        "plane_colour[1] 1\n", "plane_lit_face[1] 1\n", "render_mode 0\n"}) {
    EXPECT_NE(store.find(line), std::string::npos) << line;
  }
  // The free plane's grid: three lines built from edge 1-2 to edge 3-4.
  EXPECT_EQ(s.program.store.group_last_segment[11], 803.0f);
  EXPECT_EQ(s.program.store.pen_colour, 2.0f);
}

// A plane stored as 255 on the lighter face: the step to 256 is refused with error 5 on the
// armed error path (the loader's, still armed) and the table keeps 255.
TEST(ShadedScenario, AStepPastTheLastColourLeavesTheTableIntact) {
  std::string model = small_model;
  model.replace(model.find("0, 1, 2, 3, 4, 1, 0"), 19, "0, 1, 2, 3, 4, 4, 255");
  ModelDir dir("S-7.txt", model);
  HeadlessSession s(dir.path(), "EN\nP1\nS\n7\n");
  s.run();
  EXPECT_EQ(s.program.store.plane_colour[1], 255.0f);
  EXPECT_EQ(panel(s, 110).substr(0, 12), "unknow error");
}

// X8-1 has 960 segments: its segments 801..960 share the grid lines' scratch slots. After P1
// they hold the model's edges again, so a later wire-frame draws what a fresh load draws.
TEST(ShadedScenario, P1KeepsTheModelSegmentsPast800) {
  HeadlessSession loaded(shipped, "G\nX8\n1\n");
  loaded.run();
  HeadlessSession rendered(shipped, "EN\nP1\nX8\n1\n");
  ASSERT_EQ(rendered.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(rendered);
  Store& a = loaded.program.store;
  Store& b = rendered.program.store;
  ASSERT_EQ(b.group_last_segment[11], 801.0f);  // grid lines were drawn
  for (int i = 801; i <= 960; ++i) {
    ASSERT_EQ(a.segment_from_point[i], b.segment_from_point[i]) << i;
    ASSERT_EQ(a.segment_to_point[i], b.segment_to_point[i]) << i;
  }
}

struct RenderCase {
  const char* keyword;
  const char* type;
  const char* number;
};

class FromTheEnhanceMenu : public testing::TestWithParam<RenderCase> {};

// Each render keyword renders a shipped sample and ends at the Enhance menu without an error.
TEST_P(FromTheEnhanceMenu, RendersAShippedSample) {
  const RenderCase c = GetParam();
  const std::string load = std::string(c.type) + "\n" + c.number + "\n";
  HeadlessSession plain(shipped, "EN\nG\n" + load);
  plain.run();
  HeadlessSession s(shipped, "EN\n" + std::string(c.keyword) + "\n" + load);
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  EXPECT_EQ(s.program.store.render_mode, 0.0f);
  EXPECT_EQ(s.program.errors.current_error_number, 0);
  EXPECT_EQ(s.text_grid().find("press spacebar"), std::string::npos);
  EXPECT_NE(drawing_area(s), drawing_area(plain));
}

INSTANTIATE_TEST_SUITE_P(Keywords, FromTheEnhanceMenu,
                         testing::Values(RenderCase{"P1", "S", "2"}, RenderCase{"p2", "MZ", "1"},
                                         RenderCase{"P3", "AX", "1"}, RenderCase{"SP1", "Y8", "1"},
                                         RenderCase{"cp1", "CX", "1"},
                                         RenderCase{"MP1", "MY", "1"}),
                         [](const auto& info) {
                           return std::string(info.param.keyword) + info.param.type;
                         });

}  // namespace
}  // namespace velmor::test
