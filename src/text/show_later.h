// A picture that a story scene reveals a while after its holder first appears, when no step of the sequence names it.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace er {

// The clock starts when the object holding the component is first shown (its Start); `Delay` seconds later each
// of `Objects` fades in over `FadeSeconds` (alpha 0, show, to 1). The opening's blackboard message uses it: it
// appears with the sound of step 16, a fixed time after the second video's surface is shown.
class ShowLater : public Component {
 public:
  std::vector<SceneObject*> Objects;
  float Delay = 0;
  float FadeSeconds = 0;

  void Start() override;
  static void Register();

 private:
  Routine Reveal();
};

}  // namespace er
