// The worker threads of a plan.
#include "frame/frame_workers.h"

#include <system_error>

namespace tarvex {
namespace detail {

// Spreads a run's numbered tasks over a set of threads and the caller. Run publishes the task
// fields under the mutex and bumps generation_; each worker notices the new number, draws task
// numbers from next_task_ until none is left, then counts itself out of busy_, and Run returns at
// zero. The task fields hold one run at a time, so two calls of Run must not overlap.
FrameWorkers::~FrameWorkers() { Stop(); }

bool FrameWorkers::Start(int count) {
  threads_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    try {
      threads_.emplace_back(&FrameWorkers::Work, this);
    } catch (const std::system_error&) {
      Stop();
      return false;
    }
  }
  return true;
}

void FrameWorkers::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  stopping_ = false;
}

void FrameWorkers::TakeTasks() {
  for (int t = next_task_.fetch_add(1); t < tasks_; t = next_task_.fetch_add(1)) fn_(context_, t);
}

void FrameWorkers::Work() {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    TakeTasks();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }
}

void FrameWorkers::Run(TaskFn fn, void* context, int tasks) {
  if (threads_.empty() || tasks <= 1) {
    for (int t = 0; t < tasks; ++t) fn(context, t);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fn_ = fn;
    context_ = context;
    tasks_ = tasks;
    next_task_.store(0);
    // Counts every worker, even one that will find no task left, so none can still be reading fn_
    // or tasks_ when the next run overwrites them.
    busy_ = static_cast<int>(threads_.size());
    ++generation_;
  }
  wake_.notify_all();
  TakeTasks();
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
}

}  // namespace detail
}  // namespace tarvex
