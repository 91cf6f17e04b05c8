// The program: the platform services and the one model store. Every entry takes it.
#pragma once

#include "model_store/store.h"
#include "platform/platform.h"

namespace velmor {

struct Program : Platform {
  explicit Program(Backend& backend) : Platform(backend), store(errors) {}
  Store store;
};

}  // namespace velmor
