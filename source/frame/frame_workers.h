// Internal: the worker threads a plan owns. Started with the plan, joined when it is destroyed;
// each run hands out numbered tasks (bands or planes) to the workers and the calling thread.
#ifndef TARVEX_SOURCE_FRAME_FRAME_WORKERS_H_
#define TARVEX_SOURCE_FRAME_FRAME_WORKERS_H_

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvex {
namespace detail {

class FrameWorkers {
 public:
  using TaskFn = void (*)(void* context, int task);

  FrameWorkers() = default;
  ~FrameWorkers();
  FrameWorkers(const FrameWorkers&) = delete;
  FrameWorkers& operator=(const FrameWorkers&) = delete;

  // Starts `count` workers (none for 0); false when a thread could not be started (those
  // started are joined again).
  bool Start(int count);
  // Runs fn(context, t) for every t in [0, tasks) on the workers and the calling thread, and
  // returns when all are done.
  void Run(TaskFn fn, void* context, int tasks);
  int threads() const { return static_cast<int>(threads_.size()) + 1; }

 private:
  void Work();
  void TakeTasks();
  void Stop();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  TaskFn fn_ = nullptr;
  void* context_ = nullptr;
  int tasks_ = 0;
  std::atomic<int> next_task_{0};
  int busy_ = 0;              // workers still in the current run
  unsigned generation_ = 0;   // counts runs, so a worker takes each run once
  bool stopping_ = false;
};

}  // namespace detail
}  // namespace tarvex

#endif  // TARVEX_SOURCE_FRAME_FRAME_WORKERS_H_
