// The driver every loader shares: file name, emptying the model, arming the error path,
// opening, the hand-over to the redraw.
#include <gtest/gtest.h>

#include "app/main_cycle.h"
#include "entry_functions.h"
#include "loader_rig.h"
#include "model_texts.h"

namespace velmor::test {
namespace {

struct LoaderCase {
  Entry entry;
  const char* type;
  int error_handler;
  bool curve;
};

constexpr LoaderCase all_loaders[] = {
    {Entry::model_loader_s, "S", 1, false},    {Entry::model_loader_ax, "AX", 2, false},
    {Entry::model_loader_ay, "AY", 3, false},  {Entry::model_loader_az, "AZ", 4, false},
    {Entry::model_loader_cx, "CX", 5, true},   {Entry::model_loader_cy, "CY", 6, true},
    {Entry::model_loader_cz, "CZ", 7, true},   {Entry::model_loader_x8, "X8", 10, false},
    {Entry::model_loader_y8, "Y8", 11, false}, {Entry::model_loader_z8, "Z8", 12, false},
    {Entry::model_loader_mx, "MX", 13, false}, {Entry::model_loader_my, "MY", 14, false},
    {Entry::model_loader_mz, "MZ", 15, false},
};

// A missing file: the model was emptied and the path armed before the open failed with 53.
TEST(LoaderDriver, EveryLoaderEmptiesTheModelAndArmsItsOwnPathBeforeTheOpen) {
  for (const LoaderCase& c : all_loaders) {
    SCOPED_TRACE(c.type);
    LoaderRig rig;
    Store& s = rig.store();
    s.load_mode = 1;
    s.point_world_x[5] = 7;
    s.group6_segment_count = 12;
    s.data_type = c.type;
    s.model_number = "404";
    std::optional<int> error;
    try {
      dispatch(*rig.program, c.entry);
    } catch (const RunTimeError& e) {
      error = e.number;
    }
    EXPECT_EQ(error, 53);
    EXPECT_EQ(rig.program->errors.error_handler_index, c.error_handler);
    EXPECT_EQ(s.point_world_x[5], 0.0f);
    EXPECT_EQ(s.group6_segment_count, 0.0f);
    // A curve load sets load_mode only at its end (its error path sets it then).
    EXPECT_EQ(s.load_mode, c.curve ? 1.0f : 2.0f);
  }
}

TEST(LoaderDriver, TheFileNameKeepsTypeAndNumberAsTyped) {
  LoaderRig rig;
  AModel one_box, two_boxes;
  one_box.row00 = row("0, 0, 0, 1, 1, 1", "2", "0");
  two_boxes.row00 = row("0, 0, 0, 1, 1, 1", "2", "1");
  rig.write_model("ax-7.txt", one_box.text());
  rig.write_model("AX-07.txt", two_boxes.text());

  EXPECT_FALSE(rig.load(model_loader_ax, "ax", "7").error);
  EXPECT_EQ(rig.store().group6_segment_count, 12.0f);
  EXPECT_FALSE(rig.load(model_loader_ax, "AX", "07").error);
  EXPECT_EQ(rig.store().group6_segment_count, 24.0f);
  EXPECT_EQ(rig.load(model_loader_ax, "AX", "8").error, 53);
}

TEST(LoaderDriver, ALoadEndsAtTheRedrawWithItsFileClosed) {
  for (const LoaderCase& c : all_loaders) {
    SCOPED_TRACE(c.type);
    LoaderRig rig;
    const std::string text = c.curve                      ? CurveModel{}.text()
                             : std::string(c.type) == "S" ? SModel{}.text()
                             : c.type[0] == 'A'           ? AModel{}.text()
                             : c.type[0] == 'M'           ? MModel{}.text()
                                                          : EightModel{}.text();
    rig.write_model(std::string(c.type) + "-1.txt", text);
    rig.store().data_type = c.type;
    rig.store().model_number = "1";
    EXPECT_EQ(dispatch(*rig.program, c.entry), Entry::redraw_entry);
    EXPECT_FALSE(rig.program->files.is_open(2));
    EXPECT_EQ(rig.store().load_mode, c.curve ? 3.0f : 2.0f);
    EXPECT_EQ(rig.store().file_line, "STOP");
  }
}

// The buffer of the keyword search is emptied at the open: a keyword left in it by an
// interrupted load does not match before the new file's first field.
TEST(LoaderDriver, AKeywordLeftFromTheLastLoadDoesNotSkipTheNewFilesStart) {
  LoaderRig rig;
  rig.store().file_line = "LIGHTDARK:";
  rig.write_model("S-1.txt", "Notes, 8, 9\n" + SModel{}.text());
  EXPECT_FALSE(rig.load(model_loader_s, "S").error);
  EXPECT_EQ(rig.store().shade_down_face, 1.0f);
  EXPECT_EQ(rig.store().shade_up_face, 3.0f);
}

}  // namespace
}  // namespace velmor::test
