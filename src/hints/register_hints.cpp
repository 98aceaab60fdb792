// Registers the hint panel, its buttons and content, and what a new stage or process must not inherit.
#include "hints/register_hints.h"

#include "core/initialize_status.h"
#include "hints/hint_buttons.h"
#include "hints/show_hint.h"
#include "hints/show_hint_panel.h"
#include "platform/process_state.h"

namespace er {
void RegisterHintsComponents() {
  ShowHintPanel::Register();
  ShowHint::Register();
  TapHintButton::Register();
  HintBack::Register();
  CloseHintPanel::Register();
  InitializeStatus::AddStageReset([] { ShowHint::OpenedHintPicture = nullptr; });
  OnProcessReset([] {
    ShowHint::OpenedHintPicture = nullptr;
    ShowHintPanel::ShowHintCategory.clear();
    TapHintButton::HintButtonNumForHint = 0;
  });
}
}  // namespace er
