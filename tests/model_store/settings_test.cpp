// The settings reader and the keyword search it shares with every text reader.
#include <gtest/gtest.h>

#include <string>

#include "model_store/keyword_search.h"
#include "model_store/settings.h"
#include "test_support.h"

namespace velmor {
namespace {

using testing::TestProgram;

// Stored view k uses name k - 1; the settings are searched in this order.
const char* const stored_view_names[] = {
    "HighZ(full)",  "HighZ(zoom)",  "FarX(full)",   "FarX(zoom)",   "FarY(full)",   "FarY(zoom)",
    "Perspective1", "Perspective2", "Perspective3", "Perspective4", "Perspective5", "Perspective6"};

// Stored view k: perspective (10k, 10k+1, 10k+2), focal (k, k+1, k+2), magnification k/2,
// pans k+100 and k+200.
std::string stored_view_section(int k) {
  // For k = 4 this gives "FarX(zoom)\n40,41,42,4,5,6,4.5, 104, 204\n", which the overflow test
  // below edits.
  std::string out = std::string(stored_view_names[k - 1]) + "\n";
  for (int value : {10 * k, 10 * k + 1, 10 * k + 2, k, k + 1, k + 2}) {
    out += std::to_string(value) + ",";
  }
  return out + std::to_string(k) + ".5, " + std::to_string(k + 100) + ", " +
         std::to_string(k + 200) + "\n";
}

std::string stored_views_from(int first) {
  std::string out;
  // Every view is preceded by a note line that the keyword search must read past.
  for (int k = first; k <= 12; ++k) out += "a note before a view\n" + stored_view_section(k);
  return out;
}

// The default view's nine values are spread over lines with commas and spaces; the palette name
// carries spaces that are trimmed.
const std::string head =
    "Settings notes, with a comma\n"
    "\n"
    "DEFAULTVIEW:\n"
    "1,2\n3\n4, 5, 6\n7.5\n8\n9\n"
    "note between sections\n"
    "DEFAULTPAL:\n"
    "  sunset  \n"
    "BACKGROUNDCOLOR:\n"
    "9\n";

// The eighth value lands in pan y and the ninth in pan x.
void expect_default_view(const Store& s) {
  EXPECT_EQ(s.perspective_point_x, 1);
  EXPECT_EQ(s.perspective_point_y, 2);
  EXPECT_EQ(s.perspective_point_z, 3);
  EXPECT_EQ(s.focal_point_x, 4);
  EXPECT_EQ(s.focal_point_y, 5);
  EXPECT_EQ(s.focal_point_z, 6);
  EXPECT_EQ(s.magnification, 7.5f);
  EXPECT_EQ(s.screen_pan_y, 8);
  EXPECT_EQ(s.screen_pan_x, 9);
}

TEST(Settings, ReadsEverySectionPastNotesWithStoredViewsMadeRelative) {
  TestProgram t;
  t.dir.write("data/start256.txt", head + stored_views_from(1) + "ignored after the last view\n");
  Store& s = t.store();
  // The keyword search compares file_line before reading, so a leftover equal to the first keyword
  // would match without reading anything.
  s.file_line = "DEFAULTVIEW:";  // left by an earlier file: opening must forget it

  read_settings_file(t.p());

  EXPECT_TRUE(t.backend.boxes.empty());
  expect_default_view(s);  // the default view stays in world terms
  EXPECT_EQ(s.palette_name, "sunset");
  EXPECT_EQ(s.background_colour, 9);
  for (int k = 1; k <= 12; ++k) {
    const auto v = view_preset_members(s, k);
    const float kf = static_cast<float>(k);
    // Stored perspective points are stored minus their focal point: for k = 3, (30, 31, 32) - (3,
    // 4, 5) = (27, 27, 27); the focal point, magnification and pans stay as read.
    EXPECT_EQ(*v[0], 9 * kf) << k;
    EXPECT_EQ(*v[1], 9 * kf) << k;
    EXPECT_EQ(*v[2], 9 * kf) << k;
    EXPECT_EQ(*v[3], kf) << k;
    EXPECT_EQ(*v[4], kf + 1) << k;
    EXPECT_EQ(*v[5], kf + 2) << k;
    EXPECT_EQ(*v[6], kf + 0.5f) << k;
    EXPECT_EQ(*v[7], kf + 100) << k;
    EXPECT_EQ(*v[8], kf + 200) << k;
  }
  // file_line keeps the last keyword matched; the text after the last view is never searched.
  EXPECT_EQ(s.file_line, "Perspective6");
  EXPECT_FALSE(t.p().files.is_open(2));
}

TEST(Settings, KeywordOnALineWithItsNumbersAndAQuotedNameWithAComma) {
  TestProgram t;
  t.dir.write("data/start256.txt",
              "  DEFAULTVIEW:  ,1,2,3,4,5,6,7.5,8,9\r\n"
              "DEFAULTPAL:,\"my, palette\" dropped\r\n"
              "BACKGROUNDCOLOR:,9\r\n" +
                  stored_view_section(1).replace(11, 1, ",") + stored_views_from(2));
  Store& s = t.store();

  read_settings_file(t.p());

  EXPECT_TRUE(t.backend.boxes.empty());
  expect_default_view(s);
  EXPECT_EQ(s.palette_name, "my, palette");
  // 10 - 1 = 9: the view read from its keyword line is still made relative.
  EXPECT_EQ(s.highz_full_perspective_x, 9);
  EXPECT_EQ(s.perspective6_pan_x, 212);
}

struct MissingKeywordCase {
  const char* name;
  std::string text;
};

// A keyword that is not found reads to the end of the file: one box, and the reading stops
// there instead of failing again for every later section.
class SettingsMissingKeyword : public ::testing::TestWithParam<MissingKeywordCase> {};

// The palette name is set beforehand but not checked; the untouched magnification of view 12 shows
// that no stored view was read after the failure.
TEST_P(SettingsMissingKeyword, OneBoxAndTheReadingStops) {
  TestProgram t;
  t.dir.write("data/start256.txt", GetParam().text);
  Store& s = t.store();
  s.palette_name = "before";
  s.perspective6_magnification = 77;

  read_settings_file(t.p());

  EXPECT_EQ(t.backend.boxes, std::vector<int>{62});
  EXPECT_EQ(s.file_line, "");
  EXPECT_EQ(s.perspective6_magnification, 77);
  EXPECT_FALSE(t.p().files.is_open(2));
}

// The match is case sensitive and does not allow other text after the keyword in the same field.
// The reader only moves forward, so a view placed before DEFAULTVIEW is passed over and its search
// reaches the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsMissingKeyword,
    ::testing::Values(MissingKeywordCase{"LowerCase", "defaultview:\n1,2,3,4,5,6,7,8,9\n" +
                                                          stored_views_from(1)},
                      MissingKeywordCase{"TrailingText", "DEFAULTVIEW: now\n1,2,3,4,5,6,7,8,9\n"},
                      MissingKeywordCase{"StoredViewBeforeDefaultView",
                                         stored_view_section(1) + head + stored_views_from(2)}),
    [](const auto& info) { return info.param.name; });

// Only the search for the first stored view fails; the later views are not read either, so the
// focal x of HighZ(zoom) stays 0 as well.
TEST(Settings, StoredViewBeforeDefaultViewKeepsWhatWasReadBeforeIt) {
  TestProgram t;
  t.dir.write("data/start256.txt", stored_view_section(1) + head + stored_views_from(2));
  Store& s = t.store();

  read_settings_file(t.p());

  expect_default_view(s);
  EXPECT_EQ(s.palette_name, "sunset");
  EXPECT_EQ(s.background_colour, 9);
  EXPECT_EQ(s.highz_full_focal_x, 0);
  EXPECT_EQ(s.highz_zoom_focal_x, 0);
}

// A value that fails to read holds 0 and ends its section; the later values of that section
// keep theirs. At the end of the file the next search then fails at its first read.
TEST(Settings, FileEndingInsideASectionZeroesTheFailedValueOnly) {
  // 1, 2 and 3 fill the perspective point. Reading focal x then fails, giving 0 and the first box
  // 62; the DEFAULTPAL search gives the second box and the reading stops.
  TestProgram t;
  t.dir.write("data/start256.txt", "DEFAULTVIEW:\n1,2,3\n");
  Store& s = t.store();
  s.focal_point_x = 40;
  s.focal_point_y = 50;
  s.palette_name = "kept";

  read_settings_file(t.p());

  EXPECT_EQ(t.backend.boxes, (std::vector<int>{62, 62}));
  EXPECT_EQ(s.perspective_point_z, 3);
  EXPECT_EQ(s.focal_point_x, 0);
  EXPECT_EQ(s.focal_point_y, 50);
  EXPECT_EQ(s.palette_name, "kept");
  EXPECT_FALSE(t.p().files.is_open(2));
}

// An overflowing number is no reason to drop the sections after it: they are read as usual.
TEST(Settings, OverflowEndsOnlyItsOwnSection) {
  // 1e39 is beyond float range and raises box 6 once for each of the two sections.
  TestProgram t;
  std::string text = head + stored_views_from(1);
  // The focal y of the default view overflows: it becomes 0, while focal z keeps its 77.
  text.replace(text.find("4, 5, 6"), 7, "4, 1e39, 6");
  // In view 4 the focal x overflows. The relative step still runs with focal (0, 66, 0), which
  // gives 40 and 41 - 66 = -25.
  text.replace(text.find("40,41,42,4,5,6"), 14, "40,41,42,4e39,5,6");
  t.dir.write("data/start256.txt", text);
  Store& s = t.store();
  s.focal_point_z = 77;
  s.farx_zoom_focal_y = 66;

  read_settings_file(t.p());

  EXPECT_EQ(t.backend.boxes, (std::vector<int>{6, 6}));
  EXPECT_EQ(s.focal_point_x, 4);
  EXPECT_EQ(s.focal_point_y, 0);
  EXPECT_EQ(s.focal_point_z, 77);
  EXPECT_EQ(s.magnification, 0);
  EXPECT_EQ(s.palette_name, "sunset");
  EXPECT_EQ(s.background_colour, 9);
  // View 4: its focal x failed, so its perspective point is made relative to (0, 66, 0).
  EXPECT_EQ(s.farx_zoom_perspective_x, 40);
  EXPECT_EQ(s.farx_zoom_perspective_y, 41 - 66);
  EXPECT_EQ(s.farx_zoom_focal_x, 0);
  EXPECT_EQ(s.farx_zoom_magnification, 0);
  // The view after the failed one is read normally: 50 - 5 = 45.
  EXPECT_EQ(s.fary_full_perspective_x, 45);
  EXPECT_EQ(s.perspective6_pan_x, 212);
  EXPECT_FALSE(t.p().files.is_open(2));
}

// Only data/other.txt exists, so start256.txt is missing: box 53. The values are kept, but
// file_line is cleared all the same.
TEST(Settings, MissingFileShowsOneBoxAndKeepsTheValues) {
  TestProgram t;
  t.dir.write("data/other.txt", "");
  Store& s = t.store();
  s.magnification = 3;
  s.palette_name = "kept";
  s.file_line = "DEFAULTVIEW:";

  read_settings_file(t.p());

  EXPECT_EQ(t.backend.boxes, std::vector<int>{53});
  EXPECT_EQ(s.magnification, 3);
  EXPECT_EQ(s.palette_name, "kept");
  EXPECT_EQ(s.file_line, "");
  EXPECT_FALSE(t.p().files.is_open(2));
}

TEST(SkipToKeyword, TestsBeforeItReads) {
  TestProgram t;
  t.dir.write("data/m.txt", "first\nLINEG1:\nafter\n");
  Program& p = t.p();
  // The backslash path opens the file written as data/m.txt.
  p.files.open_text(2, "data\\m.txt");
  p.store.file_line = "LINEG1:";

  // file_line already equals the keyword, so true is returned before any read and the next field
  // is still "first".
  EXPECT_TRUE(skip_to_keyword(p, 2, "LINEG1:"));  // nothing read
  std::string next;
  ASSERT_TRUE(p.files.read_string(2, next));
  EXPECT_EQ(next, "first");

  EXPECT_TRUE(skip_to_keyword(p, 2, "LINEG1:"));  // still equal: no read
  p.store.file_line.clear();
  // Once file_line is cleared, the search reads "first" and then "LINEG1:", and the next field is
  // "after".
  EXPECT_TRUE(skip_to_keyword(p, 2, "LINEG1:"));
  ASSERT_TRUE(p.files.read_string(2, next));
  EXPECT_EQ(next, "after");
  EXPECT_TRUE(t.backend.boxes.empty());
}

TEST(SkipToKeyword, EndOfFileStopsAtTheFirstFailedRead) {
  TestProgram t;
  t.dir.write("data/m.txt", "a,b\nc\n");
  Program& p = t.p();
  p.files.open_text(2, "data\\m.txt");

  // Fields a, b and c are read without a match; the failed read that follows gives false, box 62
  // and an empty file_line.
  EXPECT_FALSE(skip_to_keyword(p, 2, "STOP"));
  EXPECT_EQ(t.backend.boxes, std::vector<int>{62});
  EXPECT_EQ(p.store.file_line, "");
}

TEST(SkipToKeyword, WithAnArmedPathTheErrorTakesThePath) {
  TestProgram t;
  t.dir.write("data/m.txt", "a\n");
  Program& p = t.p();
  p.files.open_text(2, "data\\m.txt");
  // A nonzero handler index turns the failure into a thrown RunTimeError 62 instead of a box.
  p.errors.error_handler_index = 3;
  try {
    skip_to_keyword(p, 2, "STOP");
    FAIL() << "no error raised";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number, 62);
  }
  EXPECT_TRUE(t.backend.boxes.empty());
}

}  // namespace
}  // namespace velmor
