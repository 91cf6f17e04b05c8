// A long macro: 100 groups, each reloading its model for several sections and every tenth one
// rendering it, run three times in one session. Every run must end alike, and nothing may
// pile up from one group or one run to the next (the sanitizer build runs this too).
#include <sys/resource.h>

#include "macro_scenarios.h"

namespace velmor::macro_test {
namespace {

long peak_resident_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(MacroSoak, AHundredGroupsRunAgainAndAgainAlike) {
  Scene scene;
  std::string groups;
  for (int k = 0; k < 100; ++k) {
    Group g;
    g.render_mode = k % 10 == 0 ? 4 : 0;
    g.a = "1,2,1," + std::to_string(40 + k % 50) + ",1\n";
    g.c = "1,2,3,4,4,90\n";
    g.d = "5,7,6,8,6,91\n";
    g.e = "1,8,92\n";
    groups += group_text(g);
  }
  scene.write("data/macro-1.txt", macro_file(groups, 8, 8));
  HeadlessSession s(scene.path(), std::string(loaded_keys) + "MA\n1\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  expect_run_over(s);
  const std::vector<uint8_t> first = drawing_area(s);

  [[maybe_unused]] long settled = 0;
  for (int run = 2; run <= 3; ++run) {
    // The second run settles the allocator; the third must need no more memory.
    if (run == 3) settled = peak_resident_kb();
    s.add_keys("MA\n1\n");
    ASSERT_EQ(s.run(Entry::enhance_menu), RunEnd::script_used_up) << run;
    expect_enhance_menu_waiting(s);
    expect_run_over(s);
    EXPECT_EQ(drawing_area(s), first) << run;
  }
#ifndef __SANITIZE_ADDRESS__
  // (The address sanitizer holds freed memory back, so its resident size grows regardless.)
  EXPECT_LT(peak_resident_kb() - settled, 1024);
#endif
}

}  // namespace
}  // namespace velmor::macro_test
