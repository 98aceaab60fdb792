// Simulator scripts run in the window: every frame is drawn, and the window adds pointer, screenshot and video
// commands.
#pragma once

#include <string>
#include <vector>

namespace er {

class Simulator;
class WindowApp;

// User and system CPU time of this process so far, in seconds.
double ProcessCpuSeconds();

class WindowScript {
 public:
  WindowScript(Simulator& sim, WindowApp& app) : sim_(sim), app_(app) {}
  // Runs the lines; returns 0, 1 for a failed expectation, 2 for a script error (as the simulator does).
  int run(const std::vector<std::string>& lines);
  // CPU milliseconds per frame measured by the last `idle` command, or -1.
  double idleCpuPerFrameMs() const { return idleCpuMs_; }

 private:
  enum class Outcome { Ok, Failed, Error, NotMine };
  Outcome windowCommand(const std::vector<std::string>& a, std::string& msg);
  void steps(long frames);
  // One frame at the pace of a real one; the milliseconds it took.
  double pacedFrame();
  Outcome walkViews(long dwell, std::string& msg);
  Simulator& sim_;
  WindowApp& app_;
  double idleCpuMs_ = -1;
};

}  // namespace er
