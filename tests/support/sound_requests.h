// Sound requests read from the trace by name, whether heard or not ("GameUISound silent" is a "GameUISound"
// request), so that tests do not depend on which sound files the data folder holds.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace er::testing {

inline std::string SoundName(const std::string& text) {
  const std::string suffix = " silent";
  if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
    return text.substr(0, text.size() - suffix.size());
  return text;
}

// The requests of one player ("se" or "bgm"), in order.
inline std::vector<std::string> SoundRequests(const std::string& kind) {
  std::vector<std::string> out;
  for (auto& e : Engine::get().trace().events())
    if (e.kind == kind) out.push_back(SoundName(e.text));
  return out;
}

inline int CountSound(const std::string& kind, const std::string& name) {
  int n = 0;
  for (auto& s : SoundRequests(kind))
    if (s == name) ++n;
  return n;
}

// Game time of the first (or, with `last`, the last) request of a sound; -1 if none.
inline double TimeOfSound(const std::string& kind, const std::string& name, bool last = false) {
  double t = -1;
  for (auto& e : Engine::get().trace().events())
    if (e.kind == kind && SoundName(e.text) == name) {
      t = e.time;
      if (!last) break;
    }
  return t;
}

}  // namespace er::testing
