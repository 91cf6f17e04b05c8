// Sets the hatch fill's mode for as long as it lives and puts the one before back, so a test
// or benchmark can compare the plain and the fast fill without leaving its mode behind.
#pragma once

#include "render/hatch_fill.h"

namespace velmor::test {

class FillModeScope {
 public:
  explicit FillModeScope(const HatchFillMode& mode) : before_(hatch_fill_mode()) {
    set_hatch_fill_mode(mode);
  }
  ~FillModeScope() { set_hatch_fill_mode(before_); }
  FillModeScope(const FillModeScope&) = delete;
  FillModeScope& operator=(const FillModeScope&) = delete;

 private:
  HatchFillMode before_;
};

}  // namespace velmor::test
