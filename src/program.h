// The program: the platform services, the one model store and the fill engine. Every entry
// takes it.
#pragma once

#include "model_store/store.h"
#include "platform/fill_engine.h"
#include "platform/platform.h"

namespace velmor {

struct Program : Platform {
  explicit Program(Backend& backend, const FillMode& fill_mode = {})
      : Platform(backend), store(errors), fill_engine(fill_mode) {}
  Store store;
  // Draws the planes' fills; its band workers, if any started, are joined with the program.
  FillEngine fill_engine;
};

}  // namespace velmor
