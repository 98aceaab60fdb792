// The interaction gate: four process-wide flags that sequences, panels and the detail view hold while they run.
#pragma once

namespace er {

struct ControlTapObject {
  static inline bool isOpenDetailImage = false;
  static inline bool isOpenUI = false;
  static inline bool onGoingEvent = false;
  static inline bool isShowingMessage = false;

  static void StartEvent() { onGoingEvent = true; }
  static void StopEvent() { onGoingEvent = false; }
  static bool anySet() { return isOpenDetailImage || isOpenUI || onGoingEvent || isShowingMessage; }
  static void ClearAll() { isOpenDetailImage = isOpenUI = onGoingEvent = isShowingMessage = false; }
};

}  // namespace er
