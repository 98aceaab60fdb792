// Strict readings of script amounts: std::from_chars takes no spaces, signs other than minus, or trailing text.
#include "sim/script_amounts.h"

#include <charconv>
#include <cmath>

namespace er {

bool ParseSeconds(const std::string& text, double& out, std::string& msg) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  if (ec != std::errc() || at != end || !std::isfinite(out) || out < 0 || out > kMaxWaitSeconds) {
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
