// The list of resettable statics and of service resets, and the whole-process reset used between in-process tests.
#include "platform/process_state.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"

namespace er {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
// Function-local, so that statics defined in any file may join it during static initialisation.
std::vector<ResettableStatic*>& statics() {
  static std::vector<ResettableStatic*> s;
  return s;
}
}  // namespace

ResettableStatic::ResettableStatic(ResetAt when) : when_(when) { statics().push_back(this); }

ResettableStatic::~ResettableStatic() {
  auto& s = statics();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

void OnProcessReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetProcess() {
  Engine::get().reset();
  for (ResettableStatic* s : statics()) s->resetToStart();
  for (auto& r : resets()) r();
}

void ResetStageStatics() {
  for (ResettableStatic* s : statics())
    if (s->when_ == ResetAt::EveryStage) s->resetToStart();
}

}  // namespace er
