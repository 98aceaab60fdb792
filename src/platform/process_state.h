// Process-wide state of the game: statics that reset themselves, and the reset of a whole process between tests.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace er {

// When a process-wide static goes back to its start value.
enum class ResetAt {
  ProcessStart,  // a new process (tests reset the process between cases)
  EveryStage,    // also each stage start-up: state a stage left must not reach the next one
};

// The list every resettable static joins when it is defined, so that none can be left out of a reset.
class ResettableStatic {
 public:
  ResettableStatic(const ResettableStatic&) = delete;
  ResettableStatic& operator=(const ResettableStatic&) = delete;

 protected:
  explicit ResettableStatic(ResetAt when);
  ~ResettableStatic();
  virtual void resetToStart() = 0;

 private:
  friend void ResetProcess();
  friend void ResetStageStatics();
  ResetAt when_;
};

// A process-wide static with its start value: `static inline ProcessStatic<bool> useItem{false};`. It reads and
// assigns as the value it holds; `->` reaches a pointer's or a container's members.
template <class T>
class ProcessStatic final : ResettableStatic {
 public:
  explicit ProcessStatic(T start = T{}, ResetAt when = ResetAt::ProcessStart)
      : ResettableStatic(when), start_(start), value_(std::move(start)) {}

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T& operator=(T v) { return value_ = std::move(v); }
  // Copies another static's value, never its start value.
  T& operator=(const ProcessStatic& other) { return value_ = other.value_; }
  T& operator*() { return value_; }
  auto operator->() {
    if constexpr (std::is_pointer_v<T>) return value_;
    else return &value_;
  }
  template <class U>
  friend bool operator==(const ProcessStatic& a, const U& b) {
    return a.value_ == b;
  }
  template <class K>
  decltype(auto) operator[](K&& k) {
    return value_[std::forward<K>(k)];
  }

 private:
  void resetToStart() override { value_ = start_; }
  const T start_;
  T value_;
};

// Each folder registers how to reset the process-wide services it owns that are not plain statics.
void OnProcessReset(std::function<void()> reset);
// Tears down the engine (scenes, kept objects, routines, tweens), then resets every static and service.
void ResetProcess();
// Resets the statics marked ResetAt::EveryStage; the stage start-up calls it.
void ResetStageStatics();

}  // namespace er
