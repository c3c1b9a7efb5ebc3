#pragma once
// Independent pieces of work shared among worker threads: each index is
// done once, by whichever thread takes it next. Callers keep what each
// index makes in a slot of its own and use the slots in index order, so
// the outcome never depends on which thread did what.
#include <cstddef>
#include <functional>

namespace common {

// The threads ParallelFor uses when not told: the machine's cores, at most
// 8. The run's reading of many small files gains up to there (the file
// cache's look-ups seldom make threads wait on one another); beyond, the
// system's own work on each file limits it.
unsigned DefaultWorkerThreads();

// Calls work(i) for every i in 0..count-1 on up to `threads` threads (the
// calling thread among them), and returns when all are done. Below
// `minPerThread` indices per thread fewer threads are started: small jobs
// run on the calling thread alone. The first exception a call throws is
// thrown again here, once every thread has stopped; the indices not yet
// taken are then left undone.
void ParallelFor(size_t count, const std::function<void(size_t)>& work, unsigned threads = DefaultWorkerThreads(),
                 size_t minPerThread = 8);

}  // namespace common
