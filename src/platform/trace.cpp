// Trace lines and the debug log.
#include "trace.h"

#include "engine.h"

namespace er {

std::string TraceEvent::line() const {
  char buf[32];
  // Time 1.5 gives "1.500 ", its trailing space parting it from the kind.
  std::snprintf(buf, sizeof buf, "%.3f ", time);
  return buf + kind + (text.empty() ? "" : " " + text);
}

void Trace::emit(const std::string& kind, const std::string& text) {
  TraceEvent e{Engine::get().time(), kind, text};
  for (std::FILE* f : sinks_) {
    std::fputs(e.line().c_str(), f);
    std::fputc('\n', f);
    // Flushed per line, so lines already written survive a crash of the program.
    std::fflush(f);
  }
  // Moved from last, as the sinks above still need the event.
  if (keep_) events_.push_back(std::move(e));
}

namespace Debug {
void Log(const std::string& text) { Engine::get().trace().emit("log", text); }
void LogError(const std::string& text) { Engine::get().trace().emit("error", text); }
}  // namespace Debug

}  // namespace er
