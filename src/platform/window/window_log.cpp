// The debug log reaches the trace; the player running from a terminal sees the line too.
#include "platform/window/window_log.h"

#include <cstdio>

#include "platform/trace.h"

namespace er {
void LogWindowProblem(const std::string& text) {
  Debug::Log(text);
  std::fprintf(stderr, "eightrooms: %s\n", text.c_str());
}
}  // namespace er
