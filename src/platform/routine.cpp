// The coroutine plumbing of routines and the runner that resumes them frame by frame.
#include "routine.h"

#include <algorithm>

#include "engine.h"
#include "routine_runner.h"

namespace er {

namespace {
RoutineTask* g_current = nullptr;
constexpr double kEpsilon = 1e-6;
}  // namespace

RoutineTask* RoutineRunner::currentTask() { return g_current; }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto parent = h.promise().parent;
  RoutineTask* t = h.promise().task;
  if (parent) {
    if (t) t->current = parent;
    return parent;  // the parent continues in the same frame the child ended
  }
  if (t) t->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  auto& p = h_.promise();
  p.parent = parent;
  p.task = g_current;
  if (g_current) g_current->current = h_;
  return h_;
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  RoutineTask* t = h.promise().task;
  t->current = h;
  t->wakeAt = Engine::get().time() + seconds;
  t->wakeFrame = 0;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  RoutineTask* t = h.promise().task;
  t->current = h;
  t->wakeAt = 0;
  t->wakeFrame = Engine::get().frameCount() + 1;
}

bool WaitFor::await_ready() const noexcept { return !Engine::get().routines().running(other); }

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  RoutineTask* t = h.promise().task;
  t->current = h;
  t->waitingOn = other;
  t->wakeAt = 0;
  t->wakeFrame = 0;
}

RoutineRunner::~RoutineRunner() { clear(); }

RoutineId RoutineRunner::start(Component* owner, Routine r) {
  if (!r.valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = RoutineId{nextId_++};
  task->owner = owner;
  task->root = r.release();
  task->root.promise().task = task.get();
  task->current = task->root;
  RoutineTask* raw = task.get();
  tasks_.push_back(std::move(task));
  const RoutineId id = raw->id;
  resume(*raw);  // may sweep `raw` away if it ended at once
  return id;
}

void RoutineRunner::resume(RoutineTask& t) {
  RoutineTask* saved = g_current;
  g_current = &t;
  t.current.resume();
  g_current = saved;
  // A frame may only be destroyed once no routine is running on the stack.
  if (!saved && !ticking_) sweep();
}

bool RoutineRunner::running(RoutineId id) const {
  if (!id) return false;
  for (const auto& t : tasks_)
    if (t->id == id) return !t->done;
  return false;
}

void RoutineRunner::tick(double now, std::uint64_t frame) {
  ticking_ = true;
  // Routines started during this tick run to their first wait at once and are
  // looked at again from the next frame, so only the tasks present now are visited.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.done) continue;
    bool ready;
    if (t.waitingOn) ready = !running(t.waitingOn);
    else if (t.wakeFrame) ready = frame >= t.wakeFrame;
    else ready = now + kEpsilon >= t.wakeAt;
    if (!ready) continue;
    t.waitingOn = {};
    t.wakeFrame = 0;
    resume(t);
  }
  ticking_ = false;
  sweep();
}

void RoutineRunner::stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->done = true;
  if (!ticking_ && !g_current) sweep();
}

void RoutineRunner::stopAll(Component* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->done = true;
  if (!ticking_ && !g_current) sweep();
}

void RoutineRunner::clear() {
  for (auto& t : tasks_) t->done = true;
  sweep();
}

void RoutineRunner::sweep() {
  // Destroying a frame may run destructors that stop other routines; collect first.
  std::vector<std::unique_ptr<RoutineTask>> dead;
  auto it = std::stable_partition(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->done; });
  for (auto d = it; d != tasks_.end(); ++d) dead.push_back(std::move(*d));
  tasks_.erase(it, tasks_.end());
  for (auto& t : dead) {
    if (t->root) t->root.destroy();
    t->root = {};
  }
}

}  // namespace er
