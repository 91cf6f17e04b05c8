// A stored number times a constant with a decimal fraction (0.94, 0.997): the product is
// formed in double precision and rounded once to single when it is stored.
#pragma once

namespace velmor {

inline float decimal_product(double factor, float value) {
  return static_cast<float>(factor * static_cast<double>(value));
}

}  // namespace velmor
