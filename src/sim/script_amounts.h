// The amounts of time script commands play (`wait SECONDS`, `frames COUNT`), read strictly: a typing slip is
// an error with its line, never a silent hang or an out-of-range conversion.
#pragma once

#include <string>

namespace er {

// The longest stretch one command may play: an hour of game time.
inline constexpr double kMaxWaitSeconds = 3600;
inline constexpr long kMaxFrames = static_cast<long>(kMaxWaitSeconds * 60);

// A plain decimal number of seconds from 0 to kMaxWaitSeconds, nothing after it; else false and `msg` says why.
bool ParseSeconds(const std::string& text, double& out, std::string& msg);
// A whole number of frames from 0 to kMaxFrames, nothing after it.
bool ParseFrames(const std::string& text, long& out, std::string& msg);

}  // namespace er
