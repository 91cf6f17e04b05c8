// A checked table of single-precision numbers with indexes 0..Hi. An index is rounded half to
// even; one outside the table raises error 9, after which (the error box answered Yes) a read
// yields element 0 and a write stores nothing.
#pragma once

#include <array>

#include "platform/errors.h"
#include "platform/rounding.h"

namespace velmor {

template <int Hi>
class Table {
 public:
  static constexpr int upper = Hi;
  explicit Table(Errors* errors) : errors_(errors) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  float& operator[](double index) {
    if (auto i = round_to_int(index, 0, Hi)) return data_[static_cast<size_t>(*i)];
    errors_->raise(9);
    // Reads of the bad index see element 0; writes land here and are forgotten.
    scratch_ = data_[0];
    return scratch_;
  }
  // Unchecked access for dumps and tests.
  float raw(int index) const { return data_[static_cast<size_t>(index)]; }
  void zero() { data_.fill(0.0f); }

 private:
  Errors* errors_;
  std::array<float, Hi + 1> data_{};
  float scratch_ = 0.0f;
};

}  // namespace velmor
