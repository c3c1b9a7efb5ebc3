/*
 * Runs independent indices on the calling thread and helper threads, each taking the next index
 * from one shared atomic counter.
 */
#include "common/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace common {

unsigned DefaultWorkerThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

void ParallelFor(size_t count, const std::function<void(size_t)>& work, unsigned threads, size_t minPerThread) {
  const size_t useful = minPerThread == 0 ? count : count / minPerThread;
  // One thread per minPerThread indices, at least one. Count 20, minPerThread 8 and threads 8 give
  // useful 2, so one helper; count 5 gives useful 0, so the loop runs inline.
  const size_t helpers = std::min<size_t>(std::max(threads, 1u), std::max<size_t>(useful, 1)) - 1;
  if (helpers == 0) {
    for (size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr first;
  std::mutex firstMutex;
  auto drain = [&] {
    try {
      // Once any call has thrown, no thread takes a new index.
      for (size_t i = next++; i < count && !failed.load(std::memory_order_relaxed); i = next++) work(i);
    } catch (...) {
      std::lock_guard<std::mutex> lock(firstMutex);
      if (!first) first = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(helpers);
  try {
    for (size_t t = 0; t < helpers; ++t) pool.emplace_back(drain);
  } catch (...) {
    // No thread to be had: the threads started and this one do the work.
  }
  drain();
  for (std::thread& t : pool) t.join();
  // Rethrown only after every helper has joined, so no thread still uses work or these locals.
  if (first) std::rethrow_exception(first);
}

}  // namespace common
