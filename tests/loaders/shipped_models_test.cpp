// The sample models shipped in data/: every one loads without error, draws something, and
// opens with notes naming what it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "entry_functions.h"
#include "loader_rig.h"
#include "model_store/line_groups.h"

namespace velmor::test {
namespace {

// Maps the type prefix of a sample's file name, the part before the dash, to the loader entry for
// that type; a file whose prefix is not a key here is skipped below.
const std::map<std::string, Entry (*)(Program&)> loaders{
    {"S", model_loader_s},   {"AX", model_loader_ax}, {"AY", model_loader_ay},
    {"AZ", model_loader_az}, {"X8", model_loader_x8}, {"Y8", model_loader_y8},
    {"Z8", model_loader_z8}, {"CX", model_loader_cx}, {"CY", model_loader_cy},
    {"CZ", model_loader_cz}, {"MX", model_loader_mx}, {"MY", model_loader_my},
    {"MZ", model_loader_mz}};

TEST(ShippedModels, EveryTypeHasASampleAndEachLoads) {
  const std::filesystem::path data = std::filesystem::path(VELMOR_SOURCE_DIR) / "data";
  std::map<std::string, int> samples;
  for (const auto& file : std::filesystem::directory_iterator(data)) {
    const std::string name = file.path().stem().string();
    const auto dash = name.find('-');
    // Only stems of the form TYPE-ID with a known TYPE are checked, so other files in data/ do not
    // count as samples.
    if (dash == std::string::npos || !loaders.contains(name.substr(0, dash))) continue;
    SCOPED_TRACE(name);
    const std::string type = name.substr(0, dash);
    ++samples[type];

    std::string first_line;
    std::getline(std::ifstream(file.path()), first_line);
    // rfind from position 0 only matches at the start, so the first line must begin with the
    // file's own stem followed by ": ".
    EXPECT_EQ(first_line.rfind(name + ": ", 0), 0u) << first_line;

    LoaderRig rig;
    // The root points the loader's file access at the source tree, where data/ holds the samples.
    rig.program->files.set_root(VELMOR_SOURCE_DIR);
    const LoadResult result = rig.load(loaders.at(type), type, name.substr(dash + 1));
    ASSERT_FALSE(result.error) << "error " << *result.error;
    EXPECT_EQ(rig.store().file_line, "STOP");
    // A positive sum over the first ten groups shows that the sample puts something in its groups.
    EXPECT_GT(group_count_sum(rig.store(), 10), 0.0f);
    for (int g = 1; g <= 10; ++g) {
      EXPECT_LE(group_segment_count(rig.store(), g), 2000.0f);
    }
  }
  // The S type needs at least three samples, and every type in the map needs at least one.
  EXPECT_GE(samples["S"], 3);
  for (const auto& [type, loader] : loaders) EXPECT_GE(samples[type], 1) << type;
}

}  // namespace
}  // namespace velmor::test
