// Time limits of tests, which only end a run that would never end. They are set for the
// optimised build and stretched here for the sanitizer builds, which run the same code several
// times slower (the address and undefined-behaviour sanitizers 2-5 times, the thread sanitizer
// 5-15 times), on a small machine busy with other work as well.
#pragma once

#include <chrono>

namespace velmor::test {

#if defined(__SANITIZE_THREAD__)
inline constexpr int sanitizer_slowdown = 15;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitizer_slowdown = 5;
#else
inline constexpr int sanitizer_slowdown = 1;
#endif

// A limit given for the optimised build, as it holds in this build.
inline constexpr std::chrono::seconds time_limit(std::chrono::seconds optimised) {
  return optimised * sanitizer_slowdown;
}

}  // namespace velmor::test
