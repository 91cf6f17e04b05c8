// The key ring, reading and waiting for keys, and the program end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

using test::TestBackend;

TEST(KeyRing, KeepsFifteenKeysOldestFirstAndDropsWhenFull) {
  KeyRing ring;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(ring.push(std::string(1, static_cast<char>('a' + i))));
  EXPECT_FALSE(ring.push("z"));
  EXPECT_FALSE(ring.push(keys::up));
  EXPECT_EQ(ring.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(ring.pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(ring.pop(), "");
  EXPECT_FALSE(ring.push(""));  // "" means no key
  EXPECT_EQ(ring.size(), 0u);
  EXPECT_TRUE(ring.push(keys::up));
  EXPECT_EQ(ring.pop(), std::string("\0H", 2));
}

// One thread pushing while another pops: every key arrives once, in order.
TEST(KeyRing, PassesKeysBetweenThreadsInOrder) {
  KeyRing ring;
  constexpr int count = 2000;
  std::thread writer([&] {
    for (int i = 0; i < count; ++i) {
      while (!ring.push(std::to_string(i))) std::this_thread::yield();
    }
  });
  int next = 0;
  while (next < count) {
    const std::string key = ring.pop();
    if (key.empty()) continue;
    ASSERT_EQ(key, std::to_string(next));
    ++next;
  }
  writer.join();
  EXPECT_EQ(ring.size(), 0u);
}

TEST(Keyboard, ReadKeyNeverWaits) {
  TestBackend backend;
  Platform p(backend);
  EXPECT_EQ(p.keyboard.read_key(), "");
  EXPECT_EQ(backend.idle_calls, 0);
  backend.keys = {"a", keys::down};
  EXPECT_EQ(p.keyboard.read_key(), "a");
  EXPECT_EQ(p.keyboard.read_key(), keys::down);
  EXPECT_EQ(p.keyboard.read_key(), "");
}

TEST(Keyboard, WaitKeyIdlesUntilAKeyArrives) {
  TestBackend backend;
  Platform p(backend);
  backend.late_keys = {"", "", "q"};  // two idle rounds bring nothing
  EXPECT_EQ(p.keyboard.wait_key(), "q");
  EXPECT_EQ(backend.idle_calls, 3);
  EXPECT_THROW(p.keyboard.wait_key(), ProgramEnd);
}

TEST(Keyboard, EndProgramClosesFilesAndAsksForAFreshKey) {
  TestBackend backend;
  Platform p(backend);
  const auto dir = std::filesystem::temp_directory_path();
  p.files.set_root(dir);
  p.files.open_records(1, "velmor-end-program-test.tmp", 6);
  ASSERT_TRUE(p.files.is_open(1));
  p.screen.move_text_cursor(127, 1);
  p.screen.print_string(std::string(80, '#'));
  p.screen.move_text_cursor(127, 190);
  p.screen.print_string("############");
  p.screen.set_draw_colour(0);
  ASSERT_TRUE(p.keyboard.ring().push("x"));  // typed before: must not answer the request
  backend.keys = {"k"};
  const std::string row_above = p.screen.text_row(126);

  EXPECT_THROW(p.end_program(), ProgramEnd);
  std::filesystem::remove(dir / "velmor-end-program-test.tmp");

  EXPECT_FALSE(p.files.is_open(1));
  const std::string message = "Press any key to continue";
  EXPECT_EQ(p.screen.text_row(127), message + std::string(202 - message.size(), ' '));
  EXPECT_EQ(p.screen.text_row(126), row_above);  // the bottom row does not scroll
  EXPECT_TRUE(backend.keys.empty());             // the fresh key was the one read
  EXPECT_EQ(p.keyboard.ring().size(), 0u);
  // The request is visible although the draw colour was 0.
  bool glyph_pixel = false;
  for (int y = 126 * 8; y < 127 * 8; ++y) {
    for (int x = 0; x < 8; ++x) glyph_pixel = glyph_pixel || p.screen.pixel(x, y) != 0;
  }
  EXPECT_TRUE(glyph_pixel);
}

}  // namespace
}  // namespace velmor
