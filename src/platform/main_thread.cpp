// The main loop's queue of callbacks: posted from any thread, run in posting order at the start of a frame.
#include "main_thread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine.h"

namespace er {

namespace {
struct Timed {
  double due;
  std::uint64_t firstFrame;  // never the frame it was asked in
  std::function<void()> fn;
};

// Never destroyed: a worker thread may still post while the program exits.
struct Shared {
  std::mutex mutex;
  std::condition_variable idle;
  std::vector<std::function<void()>> posted;
  int work = 0;
};
Shared& shared() {
  static Shared* s = new Shared;
  return *s;
}
std::vector<Timed> g_timed;  // main loop only
bool g_waitForWork = false;
}  // namespace

void MainThread::post(std::function<void()> fn) {
  std::lock_guard lock(shared().mutex);
  shared().posted.push_back(std::move(fn));
}

void MainThread::postAfter(double seconds, std::function<void()> fn) {
  auto& e = Engine::get();
  g_timed.push_back({e.time() + seconds, e.frameCount() + 1, std::move(fn)});
}

void MainThread::beginWork() {
  std::lock_guard lock(shared().mutex);
  ++shared().work;
}

void MainThread::endWork() {
  {
    std::lock_guard lock(shared().mutex);
    --shared().work;
  }
  shared().idle.notify_all();
}

int MainThread::workInFlight() {
  std::lock_guard lock(shared().mutex);
  return shared().work;
}

void MainThread::setWaitForWork(bool on) { g_waitForWork = on; }

void MainThread::drain(double now) {
  std::vector<std::function<void()>> posted;
  {
    std::unique_lock lock(shared().mutex);
    if (g_waitForWork) shared().idle.wait(lock, [] { return shared().work == 0; });
    posted.swap(shared().posted);
  }
  // Timed callbacks that fall due run in the order they were asked for, after the posted ones.
  std::vector<Timed> due;
  for (auto it = g_timed.begin(); it != g_timed.end();) {
    if (it->due <= now + 1e-6 && Engine::get().frameCount() >= it->firstFrame) {
      due.push_back(std::move(*it));
      it = g_timed.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& fn : posted) fn();
  for (auto& t : due) t.fn();
}

void MainThread::clear() {
  {
    std::lock_guard lock(shared().mutex);
    shared().posted.clear();
  }
  g_timed.clear();
}

}  // namespace er
