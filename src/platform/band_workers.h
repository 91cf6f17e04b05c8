// A small pool of threads that share the numbered parts of one job with the calling thread:
// the fill engine hands them the row bands of a fill. They start the first time they are
// wanted, wait between jobs, touch nothing while no job runs, and are joined when the pool
// is destroyed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmor {

struct BandRun;

class BandWorkers {
 public:
  BandWorkers() = default;
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;
  ~BandWorkers();

  // Calls job(0) .. job(count - 1), spread over up to `helpers` workers and the calling thread
  // (band 0 for the calling thread, band w + 1 for worker w, then whatever is left); returns
  // when every call has returned. A worker the system does not run soon is not waited for:
  // the others take the bands it has not begun. With no helpers every call is made here.
  void run(int helpers, int count, std::function<void(int)> job);

  // The workers started so far: none until a run wants helpers.
  int started() const { return static_cast<int>(threads_.size()); }

 private:
  void serve(int index);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> threads_;
  std::shared_ptr<BandRun> current_;
  int wanted_ = 0;
  // Changed under the mutex, read without it while a worker looks out for bands. On a cache
  // line of their own: the workers keep reading them while the program thread gathers the
  // next fill's lines beside the pool, and a shared line would pass between the cores at
  // every write.
  alignas(64) std::atomic<uint64_t> generation_{0};
  std::atomic<bool> stopping_{false};
};

}  // namespace velmor
