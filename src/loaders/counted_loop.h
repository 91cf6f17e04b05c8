// The counted loops of the model readers: start, inclusive bound and step compared in double,
// the loop's single-precision variable given the count before each pass. A loop left by an end
// record keeps that record's index in its variable.
#pragma once

namespace velmor {

// What a pass tells its loop: go on, leave (an end record, a refused record), or stop because
// a read of the file failed.
enum class Pass { next, leave, read_failed };

// Runs pass() for each count; false when a pass reported a failed read.
template <class PassFn>
bool counted_loop(float& variable, double start, double bound, double step, PassFn pass) {
  for (double count = start; count <= bound; count += step) {
    variable = static_cast<float>(count);
    const Pass result = pass();
    if (result == Pass::leave) return true;
    if (result == Pass::read_failed) return false;
  }
  return true;
}

}  // namespace velmor
