// The store dump's text format.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "model_store/store_dump.h"

namespace velmor {
namespace {

// Collects dump_store's whole output as one string.
std::string dump(const Store& s) {
  std::ostringstream out;
  dump_store(s, out);
  return out.str();
}

// The added leading newline lets the first line match, and the trailing one requires the whole
// line to be equal, not a prefix.
bool has_line(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(StoreDump, ScalarsTextsFlagsAndNonZeroTableElements) {
  Errors errors;
  auto store = std::make_unique<Store>(errors);
  Store& s = *store;
  s.load_mode = 1;
  s.magnification = 0.1f;
  s.background_colour = -2.5f;
  // Quotes and backslashes in texts are escaped with a backslash, and a newline is written as \n.
  s.palette_name = "a \"b\" c\\d";
  s.file_line = "two\nlines";
  s.record_flag = -32768;
  s.point_world_x[2] = 66;
  s.point_view_y[1001] = 1e-20f;
  s.point_world_x[3] = -0.0f;

  const std::string text = dump(s);

  EXPECT_TRUE(has_line(text, "load_mode 1"));
  // Floats are printed with nine significant digits, so 0.1f shows its stored value 0.100000001.
  EXPECT_TRUE(has_line(text, "magnification 0.100000001"));
  EXPECT_TRUE(has_line(text, "background_colour -2.5"));
  // Scalars appear even when zero; only table elements are left out when zero.
  EXPECT_TRUE(has_line(text, "group10_colour 0"));
  EXPECT_TRUE(has_line(text, "palette_name \"a \\\"b\\\" c\\\\d\""));
  EXPECT_TRUE(has_line(text, "file_line \"two\\nlines\""));
  EXPECT_TRUE(has_line(text, "startup_view_flag \"\""));
  EXPECT_TRUE(has_line(text, "record_flag -32768"));
  EXPECT_TRUE(has_line(text, "point_world_x[2] 66"));
  EXPECT_TRUE(has_line(text, "point_view_y[1001] 9.99999968e-21"));
  // Members of every subsystem's list appear, zero table elements do not.
  EXPECT_TRUE(has_line(text, "view_number_answer \"\""));
  EXPECT_TRUE(has_line(text, "row_step_x 0"));
  // -0.0 compares equal to zero, so element 3 is omitted like the never-set element 0.
  EXPECT_EQ(text.find("point_world_x[3]"), std::string::npos);
  EXPECT_EQ(text.find("point_world_x[0]"), std::string::npos);
  EXPECT_EQ(text.find("point_view_x["), std::string::npos);
}

}  // namespace
}  // namespace velmor
