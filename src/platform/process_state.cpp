// The list of static resets and the whole-process reset used between in-process tests.
#include "platform/process_state.h"

#include <vector>

#include "platform/engine.h"

namespace er {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void OnProcessReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetProcess() {
  Engine::get().reset();
  for (auto& r : resets()) r();
}

}  // namespace er
