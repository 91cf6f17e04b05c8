// Shared by the model store tests: the scratch directory and program of tests/support, and
// palette records.
#pragma once

#include <cstdint>
#include <string>

#include "support/test_program.h"

namespace velmor::testing {

using test::ScratchDir;
using test::TestProgram;

// A palette file record: blue, green and red as little-endian 16-bit values at bytes 2, 4, 6.
inline std::string pal_record(int blue, int green, int red, uint8_t filler = 0) {
  std::string record(12, static_cast<char>(filler));
  const int values[] = {blue, green, red};
  for (int i = 0; i < 3; ++i) {
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(values[i]));
    record[static_cast<size_t>(2 + 2 * i)] = static_cast<char>(v & 0xff);
    record[static_cast<size_t>(3 + 2 * i)] = static_cast<char>(v >> 8);
  }
  return record;
}

}  // namespace velmor::testing
