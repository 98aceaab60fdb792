// Work handed to the main loop: completions of background jobs and platform callbacks, run at the start of a frame.
#pragma once

#include <functional>

namespace er {

// Everything the game sees of asynchronous work arrives here, so game code only ever runs on the main loop.
class MainThread {
 public:
  // Runs `fn` on the main loop at the start of the next frame (for other threads; posting from the main
  // loop before the queue is drained runs it in the same frame).
  static void post(std::function<void()> fn);
  // Runs `fn` on the main loop in the first later frame at least `seconds` of game time from now (main loop only).
  static void postAfter(double seconds, std::function<void()> fn);

  // A background job (a web request) brackets its work with these, so a frontend can wait for it.
  static void beginWork();
  static void endWork();
  static int workInFlight();
  // When set, a frame first waits until no background job is in flight: the simulator's scripts then
  // see every answer in the frame after its request, whatever the real network took.
  static void setWaitForWork(bool on);

  // Called by the engine once per frame with the game time of that frame.
  static void drain(double now);
  // Drops every queued callback (a torn-down process).
  static void clear();
};

}  // namespace er
