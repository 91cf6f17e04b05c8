// A dangling link planted in the working directory under the name of the palette the
// settings ask for: the start-up refuses to create the palette through it and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/headless_session.h"
#include "support/test_program.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(PlantedLink, StartUpPaletteIsNotCreatedThroughADanglingLink) {
  test::ScratchDir dir;
  const fs::path work = dir.path() / "work";
  const fs::path outside = dir.path() / "outside";
  fs::create_directories(work);
  fs::create_directories(outside);
  fs::copy(fs::path(VELMOR_SOURCE_DIR) / "data", work / "data");
  fs::create_directories(work / "pals");
  // The shipped settings name the palette "velmor".
  fs::create_symlink(outside / "velmor.pal", work / "pals/velmor.pal");

  HeadlessSession session(work, "", /*error_box_yes=*/true);
  EXPECT_EQ(session.run(), RunEnd::script_used_up);
  ASSERT_EQ(session.backend.boxes_shown(), 1);
  EXPECT_EQ(session.backend.last_boxes()[0], "75 Path/File access error");
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_TRUE(fs::is_symlink(work / "pals/velmor.pal"));
  // The start-up went on to the Main menu with the palette it had.
  EXPECT_NE(session.text_grid().find("Main menu"), std::string::npos);
}

}  // namespace
}  // namespace velmor
