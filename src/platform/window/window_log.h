// Problems the window meets (missing files, no device): one line in the debug log and on standard error.
#pragma once

#include <string>

namespace er {
void LogWindowProblem(const std::string& text);
}  // namespace er
