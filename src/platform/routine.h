// Routines: resumable timed sequences as C++20 coroutines, run on the main loop and owned by a component.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace er {

class Component;
struct RoutineTask;

// A coroutine that returns nothing and is driven by the engine's routine runner.
// Awaiting a Routine inside another runs it as a child: the parent resumes when it ends.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;     // the top-level run this frame belongs to
    std::coroutine_handle<> parent;  // set when awaited as a child
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return bool(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Child awaiting: the child takes over the parent's task and runs at once.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (h_) {
      h_.destroy();
      h_ = {};
    }
  }
  Handle h_;
};

// Identifies a started routine; stays valid (as "finished") after the routine ends.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// Waits a number of seconds of game time; resumes in the first frame the wait has passed.
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

// Waits until another started routine has ended (or was stopped).
struct WaitFor {
  explicit WaitFor(RoutineId id) : other(id) {}
  RoutineId other;
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

// One top-level run of a routine, as the runner keeps it.
struct RoutineTask {
  RoutineId id;
  Component* owner = nullptr;
  Routine::Handle root;             // owned: destroyed with the task
  std::coroutine_handle<> current;  // innermost coroutine to resume
  double wakeAt = 0;                // game time at which `current` may resume
  std::uint64_t wakeFrame = 0;      // frame at which it may resume (for NextFrame)
  RoutineId waitingOn;              // another routine this one waits for
  bool done = false;
};

}  // namespace er
