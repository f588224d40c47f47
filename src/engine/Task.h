#pragma once
// Timed tasks as C++20 coroutines. A component starts one with StartTask(SomeTask()); inside,
// `co_await Seconds(t)`, `RealSeconds(t)`, `Frames(n)`, `EndOfFrame()`, `Until(pred)` or another
// Task. A task runs at once up to its first wait and then resumes from the main loop after the
// frame's updates (EndOfFrame waits after rendering). It ends when its component is disabled or
// destroyed: its frame is destroyed at its current wait, never while it is running.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/TaskMemory.h"
#include "engine/Time.h"

namespace engine {

struct TaskWait {
  enum class Kind { None, Frames, Seconds, RealSeconds, EndOfFrame, Until };
  Kind kind = Kind::None;
  int64_t frame = 0;  // Frames: resume once frameCount reaches it; others: suspended at
  double until = 0;   // Seconds / RealSeconds: resume once the clock reaches it
  std::function<bool()> predicate;
};

// Shared by every coroutine of one chain (a task and the tasks it awaits).
struct TaskState {
  std::coroutine_handle<> leaf;  // the innermost suspended coroutine
  TaskWait wait;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

class [[nodiscard]] Task {
 public:
  struct promise_type {
    std::shared_ptr<TaskState> state = std::allocate_shared<TaskState>(TaskAllocator<TaskState>{});
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    static void* operator new(std::size_t size) { return TaskAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { TaskFree(frame, size); }

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) return p.continuation;
        p.state->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() { Destroy(); }

  // Awaiting a task runs it as part of the caller's chain; its exception reaches the caller.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    handle_.promise().state = parent.promise().state;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

  Handle handle() const { return handle_; }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <class Self>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) {
    auto& state = *h.promise().state;
    state.leaf = h;
    state.wait = static_cast<const Self*>(this)->Make();
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after `seconds` of game time (never while the time scale is 0), at the earliest on
// the next frame.
struct Seconds : detail::WaitAwaiter<Seconds> {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  TaskWait Make() const {
    return {TaskWait::Kind::Seconds, Time::frameCount(), Time::time() + seconds, nullptr};
  }
};
// The same on the unscaled clock.
struct RealSeconds : detail::WaitAwaiter<RealSeconds> {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  TaskWait Make() const {
    return {TaskWait::Kind::RealSeconds, Time::frameCount(), Time::unscaledTime() + seconds, nullptr};
  }
};
// Resumes `n` frames later (1: the next frame).
struct Frames : detail::WaitAwaiter<Frames> {
  int64_t count;
  explicit Frames(int64_t n = 1) : count(n < 1 ? 1 : n) {}
  TaskWait Make() const { return {TaskWait::Kind::Frames, Time::frameCount() + count, 0, nullptr}; }
};
// Resumes after this frame has been drawn.
struct EndOfFrame : detail::WaitAwaiter<EndOfFrame> {
  TaskWait Make() const { return {TaskWait::Kind::EndOfFrame, Time::frameCount(), 0, nullptr}; }
};
// Resumes on the first later frame on which the predicate holds.
struct Until : detail::WaitAwaiter<Until> {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  TaskWait Make() const { return {TaskWait::Kind::Until, Time::frameCount(), 0, predicate}; }
};

}  // namespace engine
