/*
 * Drives coroutines from per-frame wait lists. Start gives a coroutine a task slot and runs it
 * until it awaits a wait type, whose await_suspend finds the scheduler through Current() and
 * queues an entry. RunFrame and RunEndOfFrame work through those entries and resume, requeue or
 * finish the tasks. Nested routines share the task of their root, whose leaf is the handle to
 * resume. A slot's generation ties entries and handles to one run, so leftovers of a finished run
 * are ignored.
 */
#include "engine/core/routine.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // Finish relies on this: assigning an empty Routine destroys the coroutine frame together with
    // its locals.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.continuation = parent;
  // The task is passed down from the parent, so however deep the chain, the innermost routine
  // queues its waits for the task the scheduler started.
  child.task = parent.promise().task;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

void Routine::await_resume() const {
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) {
    // The awaiter becomes the leaf again before it goes on. A root has no continuation, so control
    // falls back to Resume, with the frame still suspended at its end for Finish to read.
    if (promise.task) promise.task->leaf = promise.continuation;
    return promise.continuation;
  }
  return std::noop_coroutine();
}

void NextFrame::await_suspend(Routine::Handle waiting) const {
  RoutineScheduler& scheduler = *RoutineScheduler::Current();
  // With minus infinity the time test in Run always passes, which leaves the frame test alone to
  // hold the wait back.
  scheduler.Enqueue(scheduler.frameWaits_, waiting, -std::numeric_limits<double>::infinity());
}

void Seconds::await_suspend(Routine::Handle waiting) const {
  RoutineScheduler& scheduler = *RoutineScheduler::Current();
  // At time 10.0, Seconds(0.5) gives 10.5: a frame at 10.4 keeps the wait, one at 10.6 resumes it.
  scheduler.Enqueue(scheduler.frameWaits_, waiting, scheduler.time_.time + seconds);
}

void EndOfFrame::await_suspend(Routine::Handle waiting) const {
  RoutineScheduler& scheduler = *RoutineScheduler::Current();
  scheduler.Enqueue(scheduler.endWaits_, waiting, -std::numeric_limits<double>::infinity());
}

RoutineScheduler::RoutineScheduler(const Time& time, OwnerCheck isOwnerRunning) : time_(time), isOwnerRunning_(isOwnerRunning) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  if (!routine.handle_) return {};
  std::uint32_t index;
  if (freeTasks_.empty()) {
    index = static_cast<std::uint32_t>(tasks_.size());
    tasks_.push_back(std::make_unique<RoutineTask>());
  } else {
    index = freeTasks_.back();
    freeTasks_.pop_back();
  }
  RoutineTask& task = *tasks_[index];
  task.root = std::move(routine);
  // This must precede Resume, since Enqueue drops the wait of a coroutine that has no task.
  task.root.handle_.promise().task = &task;
  task.leaf = task.root.handle_;
  task.owner = owner;
  task.index = index;
  task.live = true;
  task.stopRequested = false;
  // Taken before Resume, because a routine that ends in its first stretch raises the generation.
  // The caller then holds a stale handle instead of one that fits the slot's next routine.
  RoutineHandle handle{index, task.generation};
  Resume(task);
  return handle;
}

void RoutineScheduler::Enqueue(std::vector<Wait>& list, Routine::Handle waiting, double until) {
  RoutineTask* task = waiting.promise().task;
  if (!task) return;
  task->leaf = waiting;
  list.push_back({task, task->generation, until, time_.frameCount});
}

void RoutineScheduler::Resume(RoutineTask& task) {
  const std::uint32_t generation = task.generation;
  task.resuming = true;
  task.leaf.resume();
  task.resuming = false;
  if (task.generation != generation) return;
  if (task.root.handle_.done() || task.stopRequested) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  if (!task.live) return;
  if (task.root.handle_.done() && task.root.handle_.promise().exception) {
    const Object* owner = ObjectTable::FindCurrent(task.owner);
    const std::string where = owner ? owner->DebugName() : std::string("an object that is gone");
    try {
      std::rethrow_exception(task.root.handle_.promise().exception);
    } catch (const std::exception& error) {
      Log::Write(LogLevel::Exception, fmt::format("{} (in a routine of {})", error.what(), where));
    } catch (...) {
      Log::Write(LogLevel::Exception, fmt::format("unknown exception (in a routine of {})", where));
    }
  }
  // The task is marked dead before its frame is destroyed, so that destructors of the routine's
  // locals which call Stop find nothing to stop. The slot is freed last, so a Start from such a
  // destructor cannot take it too early.
  task.live = false;
  ++task.generation;
  task.root = Routine{};
  task.leaf = {};
  freeTasks_.push_back(task.index);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (handle.index >= tasks_.size()) return;
  RoutineTask& task = *tasks_[handle.index];
  if (!task.live || task.generation != handle.generation) return;
  // A routine that is running now (it stops itself, or one further out in the chain that is running) goes on
  // to its next wait and ends there.
  task.stopRequested = true;
  if (!task.resuming) Finish(task);
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
  for (std::uint32_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.live && task.owner == owner) Stop({i, task.generation});
  }
}

void RoutineScheduler::StopAll() {
  for (std::uint32_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.live) Finish(task);
  }
  frameWaits_.clear();
  endWaits_.clear();
}

void RoutineScheduler::Run(std::vector<Wait>& list, std::vector<Wait>& scratch, bool checkTime) {
  scratch.clear();
  // Waits queued by the routines resumed below land in `list`, not in the vector being iterated,
  // and are left for a later pass.
  scratch.swap(list);
  for (const Wait& wait : scratch) {
    RoutineTask& task = *wait.task;
    if (!task.live || task.generation != wait.generation) continue;
    // Checked before the time, so a long wait does not keep a routine alive once its owner has
    // stopped running.
    if (task.stopRequested || !isOwnerRunning_(task.owner)) {
      Finish(task);
    } else if (checkTime && (time_.frameCount <= wait.frame || time_.time < wait.until)) {
      list.push_back(wait);
    } else {
      Resume(task);
    }
  }
  scratch.clear();
}

void RoutineScheduler::RunFrame() { Run(frameWaits_, scratch_, true); }
void RoutineScheduler::RunEndOfFrame() { Run(endWaits_, scratch_, false); }

std::size_t RoutineScheduler::RunningCount() const { return tasks_.size() - freeTasks_.size(); }

}  // namespace engine
