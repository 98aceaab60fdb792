// Runs the started routines once per frame on the main loop, resuming those whose wait has passed.
#pragma once

#include <memory>
#include <vector>

#include "routine.h"

namespace er {

class RoutineRunner {
 public:
  ~RoutineRunner();
  // Starts `r` owned by `owner`: it runs at once up to its first wait.
  RoutineId start(Component* owner, Routine r);
  // Resumes every routine whose wait has passed at `now` / `frame`.
  void tick(double now, std::uint64_t frame);
  // Stops one routine, or every routine of an owner (routines die with their owner).
  void stop(RoutineId id);
  void stopAll(Component* owner);
  void clear();
  bool running(RoutineId id) const;
  std::size_t count() const { return tasks_.size(); }

  // The task whose coroutine is running now (awaiters use it to record their wait).
  static RoutineTask* currentTask();

 private:
  void resume(RoutineTask& t);
  void sweep();
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::uint64_t nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace er
