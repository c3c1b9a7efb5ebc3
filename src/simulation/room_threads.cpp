/*
 * Runs batches of rooms on worker threads and hands each room's reports to a waiting caller. Each
 * worker claims the next batch index from an atomic counter, runs the simulate callback on it,
 * then marks the batch's rooms done under the mutex. Progress::Month appends begun months under
 * that same mutex, and Next waits on the condition variable until its room has an untaken month or
 * has ended. Stop sets a flag that workers check between batches and that rooms see through
 * Progress::Stopped, then joins the threads.
 */
#include "simulation/room_threads.h"

#include <algorithm>

namespace simulation {

void RoomThreads::Progress::Month(int month) {
  {
    std::lock_guard lock(owner_.mutex_);
    owner_.rooms_[static_cast<std::size_t>(room_)].months.push_back(month);
  }
  owner_.changed_.notify_all();
}

bool RoomThreads::Progress::Stopped() const { return owner_.stop_.load(std::memory_order_relaxed); }

RoomThreads::RoomThreads(int rooms, std::vector<std::vector<int>> batches, int threads, Simulate simulate)
    : simulate_(std::move(simulate)),
      rooms_(static_cast<std::size_t>(std::max(rooms, 0))),
      batches_(std::move(batches)) {
  // Threads are limited to one per batch, at least one: 8 threads over 3 batches start 3, and no
  // rooms starts none.
  const int count = rooms > 0 ? std::clamp(threads, 1, std::max(static_cast<int>(batches_.size()), 1)) : 0;
  threads_.reserve(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) threads_.emplace_back([this, t] { Work(t); });
}

RoomThreads::~RoomThreads() { Stop(); }

void RoomThreads::Work(int thread) {
  for (;;) {
    if (stop_.load(std::memory_order_relaxed)) return;
    // fetch_add gives each batch index to exactly one thread; an index past the last batch ends
    // the thread.
    const int batch = next_.fetch_add(1);
    if (batch >= static_cast<int>(batches_.size())) return;
    const auto& rooms = batches_[static_cast<std::size_t>(batch)];
    std::vector<Progress> progress;
    for (int room : rooms) progress.push_back(Progress(*this, room));
    std::vector<char> ok(rooms.size(), 0);
    try {
      simulate_(thread, rooms, progress, ok);
    } catch (...) {
      // Any exception fails every room of the batch, even rooms already simulated.
      std::fill(ok.begin(), ok.end(), 0);
    }
    {
      std::lock_guard lock(mutex_);
      for (std::size_t i = 0; i < rooms.size(); ++i) {
        auto& state = rooms_[static_cast<std::size_t>(rooms[i])];
        state.done = true;
        state.ok = ok[i] != 0;
      }
    }
    changed_.notify_all();
  }
}

RoomThreads::Report RoomThreads::Next(int room) {
  std::unique_lock lock(mutex_);
  auto& state = rooms_.at(static_cast<std::size_t>(room));
  changed_.wait(lock, [&] { return state.taken < state.months.size() || state.done; });
  // Untaken months are always handed out before the end report, so a room's months arrive before
  // its done.
  if (state.taken < state.months.size()) return {false, false, state.months[state.taken++]};
  return {true, state.ok, 0};
}

void RoomThreads::Stop() {
  stop_ = true;
  for (auto& t : threads_)
    if (t.joinable()) t.join();
}

}  // namespace simulation
