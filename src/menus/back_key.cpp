// Back goes through the same buttons a tap would, so every close keeps its sound, gate and order.
#include "menus/back_key.h"

#include "core/ui_calls.h"
#include "platform/ads/ad_network.h"
#include "platform/device_services.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/registry.h"

namespace er {

bool BackKey::Pressed() { return Input::GetKeyDown("escape") || Input::GetKeyDown("ac back"); }

void BackKey::Update() {
  if (!Pressed()) return;
  // An ad on the screen has its own close button; Back does not reach the game beneath it.
  if (ads::AdNetwork::showingFullScreen()) return;
  auto& e = Engine::get();
  for (std::size_t i = 0; i < Panels.size() && i < CloseButtons.size(); ++i) {
    if (!Panels[i] || !Panels[i]->activeInHierarchy()) continue;
    if (CloseButtons[i] && Engine::acceptsClick(CloseButtons[i])) e.queueClick(CloseButtons[i], "back");
    // A panel on top whose close cannot be tapped now (a report being sent) stays, and nothing under it moves.
    return;
  }
  for (SceneObject* p : PressPanels) {
    if (!p || !p->activeInHierarchy()) continue;
    e.trace().emit("tap", "back (screen)");
    Input::pressNextFrame();
    return;
  }
  if (OpenButton && Engine::acceptsClick(OpenButton)) e.queueClick(OpenButton, "back");
  else if (!OpenButton && OpenPanel && !OpenPanel->activeInHierarchy()) {
    PlayEffect("TitleUISound");
    OpenPanel->SetActive(true);
  }
}

void QuitGame::OnClick() {
  PlayEffect("TitleUISound");
  QuitApp();
}

void CloseQuitPanel::OnClick() {
  PlayEffect("TitleCancelSound");
  ShowObject(QuitPanel, false);
}

void BackKey::Register() {
  TypeBuilder<BackKey>("BackKey")
      .field("Panels", &BackKey::Panels)
      .field("CloseButtons", &BackKey::CloseButtons)
      .field("PressPanels", &BackKey::PressPanels)
      .field("OpenButton", &BackKey::OpenButton)
      .field("OpenPanel", &BackKey::OpenPanel)
      .done();
}

void QuitGame::Register() { TypeBuilder<QuitGame>("QuitGame").method("OnClick", &QuitGame::OnClick).done(); }
void CloseQuitPanel::Register() {
  TypeBuilder<CloseQuitPanel>("CloseQuitPanel")
      .field("QuitPanel", &CloseQuitPanel::QuitPanel)
      .method("OnClick", &CloseQuitPanel::OnClick)
      .done();
}

}  // namespace er
