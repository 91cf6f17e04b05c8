// The data-type keys of the loaders.
#include <gtest/gtest.h>

#include "shell/type_dispatch.h"

namespace velmor {
namespace {

TEST(TypeDispatch, EachOfTheTwentySixKeysNamesItsLoader) {
  struct Case {
    const char* upper;
    const char* lower;
    Entry loader;
  };
  // Thirteen types, each written in all capitals or in all lower case, make the twenty-six keys.
  const Case cases[] = {
      {"S", "s", Entry::model_loader_s},    {"AX", "ax", Entry::model_loader_ax},
      {"AY", "ay", Entry::model_loader_ay}, {"AZ", "az", Entry::model_loader_az},
      {"CX", "cx", Entry::model_loader_cx}, {"CY", "cy", Entry::model_loader_cy},
      {"CZ", "cz", Entry::model_loader_cz}, {"X8", "x8", Entry::model_loader_x8},
      {"Y8", "y8", Entry::model_loader_y8}, {"Z8", "z8", Entry::model_loader_z8},
      {"MX", "mx", Entry::model_loader_mx}, {"MY", "my", Entry::model_loader_my},
      {"MZ", "mz", Entry::model_loader_mz},
  };
  for (const Case& c : cases) {
    // The same loader must come back for both spellings.
    EXPECT_EQ(loader_for_type(c.upper), c.loader) << c.upper;
    EXPECT_EQ(loader_for_type(c.lower), c.loader) << c.lower;
  }
}

TEST(TypeDispatch, AnythingElseNamesNoLoader) {
  // Mixed case, an extra or trailing character, a lone letter or digit, and the empty string all
  // give no loader.
  for (const char* typed : {"Mx", "Ax", "S1", "", "E", "e", "M", "X", "8", "s ", "XX8"}) {
    EXPECT_EQ(loader_for_type(typed), std::nullopt) << '"' << typed << '"';
  }
}

}  // namespace
}  // namespace velmor
