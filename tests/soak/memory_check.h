// How the soak judges its memory samples. Memory that leaks keeps growing with the work done; a
// buffer that grows up to a bound (the largest fill so far, a table sized for the biggest model
// loaded) steps up once, at whatever moment a run first needs it, early in a fast run and late
// in a slow one. So the samples are cut into segments in time order and compared by their
// medians: the rise from the first segment to the last, less the steepest rise over any two
// adjacent segments (where one step lands, whether it falls on a segment's edge or within
// one), must stay within the allowance. One step of any size, anywhere in the run, passes;
// a steady leak, or one that sets in halfway, does not.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmor::soak {

// Growth allowed beyond one step: `share` of the first segment's level, plus `mib`.
struct Allowance {
  double share;
  double mib;
};

// Fewer samples than this are too few to judge.
constexpr size_t fewest_memory_samples = 20;

struct MemoryJudgement {
  bool judged = false;         // false: too few samples
  double first = 0, last = 0;  // medians of the first and last segments
  double steepest = 0;         // the largest rise within two adjacent segments (0 if none)
  double growth = 0;           // last - first - steepest
  bool grew = false;           // growth beyond the allowance
};

// The samples in time order. The first tenth is left out (allocators and the sanitizer's
// quarantine settle then); the rest is cut into eight segments.
inline MemoryJudgement judge_memory(const std::vector<double>& samples, Allowance allowance) {
  constexpr size_t segments = 8;
  if (samples.size() < fewest_memory_samples) return {};
  const size_t settle = samples.size() / 10;
  const size_t used = samples.size() - settle;
  std::vector<double> medians;
  for (size_t s = 0; s < segments; ++s) {
    std::vector<double> part(
        samples.begin() + static_cast<ptrdiff_t>(settle + used * s / segments),
        samples.begin() + static_cast<ptrdiff_t>(settle + used * (s + 1) / segments));
    std::nth_element(part.begin(), part.begin() + static_cast<ptrdiff_t>(part.size() / 2),
                     part.end());
    medians.push_back(part[part.size() / 2]);
  }
  MemoryJudgement j;
  j.judged = true;
  j.first = medians.front();
  j.last = medians.back();
  for (size_t s = 0; s < segments; ++s) {
    for (size_t t = s + 1; t <= s + 2 && t < segments; ++t) {
      j.steepest = std::max(j.steepest, medians[t] - medians[s]);
    }
  }
  j.growth = j.last - j.first - j.steepest;
  j.grew = j.growth > j.first * allowance.share + allowance.mib;
  return j;
}

}  // namespace velmor::soak
