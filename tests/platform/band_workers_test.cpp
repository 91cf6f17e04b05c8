// The worker pool: every band of a job runs exactly once and is done when run() returns, for
// any number of bands and helpers, on one pool run after run; no helper starts until one is
// wanted, and a destroyed pool has joined its workers.
#include "platform/band_workers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace velmor {
namespace {

struct RunCase {
  int helpers;
  int count;
};

TEST(BandWorkers, EveryBandRunsOnceAndIsDoneWhenTheRunReturns) {
  const RunCase cases[] = {{0, 0}, {0, 5},    {1, 1}, {1, 2},  {3, 0}, {3, 2}, {3, 4},  {3, 97},
                           {7, 8}, {7, 1000}, {2, 3}, {5, 64}, {1, 1}, {7, 7}, {4, 500}};
  BandWorkers pool;  // one pool for every case: the workers of earlier runs serve later ones
  int most_helpers = 0;
  for (const RunCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.helpers << " helpers, " << c.count << " bands");
    // Plain counters, one per band: a band run twice or unfinished at the return shows here,
    // and a missing hand-over between threads shows to the thread sanitizer.
    std::vector<int> runs(static_cast<size_t>(c.count), 0);
    pool.run(c.helpers, c.count, [&runs](int b) { ++runs[static_cast<size_t>(b)]; });
    EXPECT_EQ(runs, std::vector<int>(static_cast<size_t>(c.count), 1));
    most_helpers = std::max(most_helpers, c.helpers);
    EXPECT_EQ(pool.started(), most_helpers);
  }
}

TEST(BandWorkers, WithoutHelpersEveryBandRunsOnTheCallingThreadAndNoWorkerStarts) {
  BandWorkers pool;
  std::vector<std::thread::id> ran_on(40);
  for (int run = 0; run < 3; ++run) {
    pool.run(0, 40,
             [&ran_on](int b) { ran_on[static_cast<size_t>(b)] = std::this_thread::get_id(); });
    EXPECT_EQ(ran_on, std::vector<std::thread::id>(40, std::this_thread::get_id()));
  }
  EXPECT_EQ(pool.started(), 0);
}

TEST(BandWorkers, APoolJoinsItsWorkersWhenDestroyed) {
  // Pools destroyed right after a run, while their workers still look out for more bands, and
  // pools whose workers went to sleep: each destruction returns, and leaves no thread behind
  // (the thread sanitizer reports a thread that outlives its pool).
  for (int round = 0; round < 20; ++round) {
    std::vector<int> runs(16, 0);
    {
      BandWorkers pool;
      pool.run(3, 16, [&runs](int b) { ++runs[static_cast<size_t>(b)]; });
      if (round % 4 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(runs, std::vector<int>(16, 1));
  }
}

}  // namespace
}  // namespace velmor
