// The trace: one line for every request the game makes of the platform, stamped with game time.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace er {

struct TraceEvent {
  double time;
  std::string kind;  // "se", "bgm", "save", "delete-all", "view", "load", "scene", "tap", "log", ...
  std::string text;
  std::string line() const;  // "0.500 se CorrectSound"
};

class Trace {
 public:
  void emit(const std::string& kind, const std::string& text = "");
  const std::vector<TraceEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  // Every event is also printed to these sinks (standard output in the simulator, a file in the window).
  void addSink(std::FILE* f) { sinks_.push_back(f); }
  void clearSinks() { sinks_.clear(); }
  void setKeep(bool keep) { keep_ = keep; }

 private:
  std::vector<TraceEvent> events_;
  std::vector<std::FILE*> sinks_;
  bool keep_ = true;
};

// The platform's debug log; lines go to the trace as "log TEXT", errors as "error TEXT".
namespace Debug {
void Log(const std::string& text);
void LogError(const std::string& text);
}  // namespace Debug

}  // namespace er
