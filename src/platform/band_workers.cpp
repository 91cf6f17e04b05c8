// The worker pool: one job's bands taken by whichever thread comes first, each exactly once.
#include "platform/band_workers.h"

namespace velmor {

// One job's bands handed to the workers. A worker that wakes only after every band was taken
// finds none left and touches nothing.
struct BandRun {
  BandRun(std::function<void(int)> j, int c)
      : job(std::move(j)), count(c), taken(std::make_unique<std::atomic<bool>[]>(c)) {}
  std::function<void(int)> job;
  const int count;
  std::unique_ptr<std::atomic<bool>[]> taken;
  std::atomic<int> done{0};

  bool take(int b) { return !taken[b].exchange(true); }
  // Band `own` first: the same rows stay with the same thread from one fill to the next, and
  // in its cache. Then any band nobody has begun.
  void draw(int own) {
    if (own < count && take(own)) draw_band(own);
    for (int b = 0; b < count; ++b) {
      if (!taken[b].load() && take(b)) draw_band(b);
    }
  }
  void draw_band(int b) {
    job(b);
    ++done;
  }
};

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::run(int helpers, int count, std::function<void(int)> job) {
  while (static_cast<int>(threads_.size()) < helpers) {
    threads_.emplace_back([this, index = static_cast<int>(threads_.size())] { serve(index); });
  }
  const auto bands = std::make_shared<BandRun>(std::move(job), count);
  {
    std::lock_guard lock(mutex_);
    current_ = bands;
    wanted_ = helpers;
    ++generation_;
  }
  if (helpers > 0) wake_.notify_all();
  bands->draw(0);
  // Only bands a worker is drawing right now are left: a short wait, spent awake.
  while (bands->done.load() != count) std::this_thread::yield();
}

void BandWorkers::serve(int index) {
  uint64_t seen = 0;
  for (;;) {
    // A render fills plane after plane: look out for the next bands a moment before sleeping.
    for (int look = 0; look < 2000 && generation_ == seen && !stopping_; ++look) {
      std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    if (index >= wanted_) continue;
    const std::shared_ptr<BandRun> bands = current_;
    lock.unlock();
    bands->draw(index + 1);
  }
}

}  // namespace velmor
