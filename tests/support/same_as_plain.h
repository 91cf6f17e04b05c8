// The fill with its shortcuts against the plain line-by-line fill: a run is built in each fill
// mode, and what it leaves (every pixel and text cell, the whole store, the error boxes) must
// be what the plain fill leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "model_store/store_dump.h"
#include "program.h"

namespace velmor::test {

constexpr FillMode plain_fill{false, 1, 0};
constexpr FillMode shortcuts_one_thread{true, 1, 0};
// Bands on three threads even for the smallest fill.
constexpr FillMode shortcuts_in_bands{true, 3, 0};

struct FillOutcome {
  std::vector<uint8_t> pixels;
  std::string text;
  std::string store;
  std::vector<int> boxes;
};

// What `p` shows and holds, with the numbers of the error boxes its back end was shown.
inline FillOutcome outcome_of(const Program& p, std::vector<int> boxes = {}) {
  FillOutcome out{p.screen.pixels(), {}, {}, std::move(boxes)};
  for (int row = 1; row <= text_rows; ++row) out.text += p.screen.text_row(row) + '\n';
  std::ostringstream store;
  dump_store(p.store, store);
  out.store = store.str();
  return out;
}

// Calls run(mode), which builds its program in `mode` and returns its outcome, for the plain
// fill and then for each of `fast`; expects every fast outcome to equal the plain one. Returns
// the plain outcome, for the caller to check that the run drew something.
template <class Run>
FillOutcome expect_same_as_plain(Run run, std::initializer_list<FillMode> fast = {
                                              shortcuts_one_thread, shortcuts_in_bands}) {
  const FillOutcome plain = run(plain_fill);
  for (const FillMode& mode : fast) {
    SCOPED_TRACE("shortcuts on " + std::to_string(mode.threads) + " thread(s) from " +
                 std::to_string(mode.parallel_from_steps) + " steps");
    const FillOutcome quick = run(mode);
    EXPECT_TRUE(quick.pixels == plain.pixels) << "other pixels than the plain fill";
    EXPECT_EQ(quick.text, plain.text);
    EXPECT_EQ(quick.store, plain.store);
    EXPECT_EQ(quick.boxes, plain.boxes);
  }
  return plain;
}

}  // namespace velmor::test
