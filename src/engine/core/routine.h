#pragma once
// A `Routine` is a C++20 coroutine that waits across frames. It is started on a component (data assets use a
// hidden helper object), runs at once up to its first wait, and ends when its object is deactivated or
// destroyed (not when its component is disabled). Resuming one allocates nothing.
//
//   Routine Popup::Autoclose() {
//     co_await Seconds(delay);
//     Close();
//   }
//
// GCC 12 frees temporaries twice inside a co_await expression: await only named locals and plain calls, never
// write a capturing lambda that is itself a coroutine, and take routine parameters by value.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Time;
class RoutineScheduler;
struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> continuation;  ///< the routine that awaits this one
    RoutineTask* task = nullptr;           ///< the started routine at the root of the chain
    std::exception_ptr exception;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Awaiting another routine runs it at once and goes on when it ends; its error passes to the awaiter.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Identifies a started routine so that it can be stopped; stale handles stop nothing.
struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

/// Waits until the next frame's update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const noexcept {}
};

/// Waits until at least `seconds` of game time have passed, and at least one frame.
struct Seconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const noexcept {}
};

/// Waits until the end of the current frame, after drawing.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const noexcept {}
};

struct RoutineTask {
  Routine root;
  std::coroutine_handle<> leaf;  ///< the innermost routine of the chain, which is the one waiting
  ObjectId owner;                ///< the component that runs it
  std::uint32_t index = 0;
  std::uint32_t generation = 1;
  bool live = false;
  bool resuming = false;
  bool stopRequested = false;
};

/// Runs the routines of one engine. Owners are checked through `isOwnerRunning`, which the scene layer provides.
class RoutineScheduler {
 public:
  using OwnerCheck = bool (*)(ObjectId owner);

  RoutineScheduler(const Time& time, OwnerCheck isOwnerRunning);
  ~RoutineScheduler();

  /// Runs `routine` at once up to its first wait.
  RoutineHandle Start(ObjectId owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(ObjectId owner);
  void StopAll();

  /// Resumes what waits for the frame (step 3 of a frame) or for its end (step 6).
  void RunFrame();
  void RunEndOfFrame();

  std::size_t RunningCount() const;
  static RoutineScheduler* Current() { return current_; }
  static void SetCurrent(RoutineScheduler* scheduler) { current_ = scheduler; }

 private:
  friend struct NextFrame;
  friend struct Seconds;
  friend struct EndOfFrame;
  friend struct Routine::FinalAwaiter;

  struct Wait {
    RoutineTask* task;
    std::uint32_t generation;
    double until;  ///< game time at which the wait ends; minus infinity for a plain frame wait
    /// The frame in which the wait began. A frame wait ends in a later frame only, also when it began during the
    /// updates, before this frame's routines ran.
    std::uint64_t frame;
  };

  void Enqueue(std::vector<Wait>& list, Routine::Handle waiting, double until);
  void Resume(RoutineTask& task);
  void Finish(RoutineTask& task);
  void Run(std::vector<Wait>& list, std::vector<Wait>& scratch, bool checkTime);

  const Time& time_;
  OwnerCheck isOwnerRunning_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<std::uint32_t> freeTasks_;
  std::vector<Wait> frameWaits_, endWaits_, scratch_;
  static inline RoutineScheduler* current_ = nullptr;
};

}  // namespace engine
