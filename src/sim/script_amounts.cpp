// Strict readings of script amounts: no spaces, no signs other than minus, no hex, no trailing text.
#include "sim/script_amounts.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace er {

bool ParseSeconds(const std::string& text, double& out, std::string& msg) {
  // strtod rather than from_chars: the browser build's C++ library has no floating-point from_chars.
  const bool plain = !text.empty() && text.find_first_not_of("0123456789.-eE") == std::string::npos;
  char* at = nullptr;
  out = plain ? std::strtod(text.c_str(), &at) : 0.0;
  if (!plain || at != text.c_str() + text.size() || !std::isfinite(out) || out < 0 || out > kMaxWaitSeconds) {
    msg = "wait takes seconds from 0 to " + std::to_string(int(kMaxWaitSeconds)) + ", not '" + text + "'";
    return false;
  }
  return true;
}

bool ParseFrames(const std::string& text, long& out, std::string& msg) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  if (ec != std::errc() || at != end || out < 0 || out > kMaxFrames) {
    msg = "frames takes a whole count from 0 to " + std::to_string(kMaxFrames) + ", not '" + text + "'";
    return false;
  }
  return true;
}

}  // namespace er
