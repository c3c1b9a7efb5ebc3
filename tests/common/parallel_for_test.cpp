// Work shared among threads: every index done exactly once, and a failure
// on any thread thrown again on the caller's.
#include "common/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(ParallelFor, EveryIndexOnceAndTheFirstFailureThrownAgain) {
  const struct Case {
    size_t count;
    unsigned threads;
    size_t minPerThread;
    long throwAt;  // -1: none
  } cases[] = {
      {0, 4, 1, -1}, {1, 4, 1, -1}, {1000, 1, 8, -1}, {1000, 4, 1, -1}, {1000, 8, 300, -1}, {1000, 4, 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " on " << c.threads << " threads");
    std::vector<std::atomic<int>> done(c.count);
    auto work = [&](size_t i) {
      if (static_cast<long>(i) == c.throwAt) throw std::runtime_error("index failed");
      ++done[i];
    };
    if (c.throwAt >= 0) {
      EXPECT_THROW(common::ParallelFor(c.count, work, c.threads, c.minPerThread), std::runtime_error);
      continue;
    }
    common::ParallelFor(c.count, work, c.threads, c.minPerThread);
    for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(done[i], 1) << i;
  }
}

}  // namespace
