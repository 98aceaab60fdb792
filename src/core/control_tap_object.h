// The interaction gate: four process-wide flags that sequences, panels and the detail view hold while they run.
#pragma once

#include "platform/process_state.h"

namespace er {

struct ControlTapObject {
  static inline ProcessStatic<bool> isOpenDetailImage{false};
  static inline ProcessStatic<bool> isOpenUI{false};
  static inline ProcessStatic<bool> onGoingEvent{false};
  static inline ProcessStatic<bool> isShowingMessage{false};

  static void StartEvent() { onGoingEvent = true; }
  static void StopEvent() { onGoingEvent = false; }
  static bool AnySet() { return isOpenDetailImage || isOpenUI || onGoingEvent || isShowingMessage; }
  static void ClearAll() { isOpenDetailImage = isOpenUI = onGoingEvent = isShowingMessage = false; }
};

}  // namespace er
