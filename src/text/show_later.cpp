// Waits from the holder's first showing, then fades the pictures in.
#include "text/show_later.h"

#include "core/sequence_steps.h"
#include "platform/registry.h"

namespace er {

void ShowLater::Start() { StartRoutine(Reveal()); }

Routine ShowLater::Reveal() {
  co_await Wait(Delay);
  for (SceneObject* o : Objects) FadeInImage(o, FadeSeconds);
}

void ShowLater::Register() {
  TypeBuilder<ShowLater>("ShowLater")
      .field("Objects", &ShowLater::Objects)
      .field("Delay", &ShowLater::Delay)
      .field("FadeSeconds", &ShowLater::FadeSeconds)
      .done();
}

}  // namespace er
