// Registers the hint panel, its buttons and content.
#include "hints/register_hints.h"

#include "hints/hint_buttons.h"
#include "hints/show_hint.h"
#include "hints/show_hint_panel.h"

namespace er {
void RegisterHintsComponents() {
  ShowHintPanel::Register();
  ShowHint::Register();
  TapHintButton::Register();
  HintBack::Register();
  CloseHintPanel::Register();
}
}  // namespace er
