// Opening a panel takes the gate's isOpenUI and is refused while any gate flag is held; closing gives it back.
#include "menus/panels.h"

#include "core/control_tap_object.h"
#include "core/ui_calls.h"
#include "platform/registry.h"
#include "sound/volume_control.h"

namespace er {

namespace {
// The gate check of the panel openers: true when the panel may open (and then takes the gate).
bool takeGate() {
  // The test comes before the write, so a refused opener leaves the flags as they were.
  if (ControlTapObject::AnySet()) return false;
  ControlTapObject::isOpenUI = true;
  return true;
}
}  // namespace

void ShowMenuPanel::OnTap() {
  // The base handler runs even when the gate then refuses the panel, so a handled tap does not
  // mean that the menu opened.
  TapColliderForUI::OnTap();
  if (!takeGate()) return;
  PlayEffect("GameUISound");
  ShowObject(MenuPanel, true);
  // Each switch is a pair of objects of which one is shown: with isVolumeOn true, SE_On appears
  // and SE_Off is hidden. Both pairs are set at every opening, so they match the flags as they are
  // now.
  ShowObject(SE_On, VolumeControl::isVolumeOn);
  ShowObject(SE_Off, !VolumeControl::isVolumeOn);
  ShowObject(BGM_On, VolumeControl::isBGMVolumeOn);
  ShowObject(BGM_Off, !VolumeControl::isBGMVolumeOn);
}

void CloseMenuPanel::OnClick() {
  PlayEffect("GameUISound");
  ShowObject(MenuPanel, false);
  // The flag is cleared without asking who set it, so this handler belongs on a panel that was
  // opened through takeGate.
  ControlTapObject::isOpenUI = false;
}

void ShowMemoPanel::OnTap() {
  TapColliderForUI::OnTap();
  if (!takeGate()) return;
  PlayEffect("GameUISound");
  ShowObject(MemoCanvas, true);
  ShowObject(Memo, true);
}

// Hides both objects that ShowMemoPanel shows and gives back the gate it took; the strokes are not
// touched, so the page is still written on at the next opening.
void CloseMemoPanel::OnClick() {
  PlayEffect("GameUISound");
  ShowObject(Memo, false);
  ShowObject(MemoCanvas, false);
  ControlTapObject::isOpenUI = false;
}

void ClearMemoCanvas::OnClick() {
  // A missing object, a missing canvas or an empty page returns before the sound, so the effect is
  // heard only when strokes are removed.
  if (!MemoCanvas || !MemoCanvas->canvas || MemoCanvas->canvas->strokes.empty()) return;
  PlayEffect("GameUISound");
  MemoCanvas->canvas->strokes.clear();
}

// There is no takeGate here: the menu this button sits in already holds isOpenUI, and the check
// would refuse the tap.
void ShowReportPanel::OnTap() {
  TapColliderForUI::OnTap();
  PlayEffect("GameUISound");
  ShowObject(MenuPanel, false);
  // ReportBugs hides its form objects once a report has been answered, so they are shown again
  // here; otherwise the panel would reopen without its form.
  ShowObject(Confirmation, true);
  ShowObject(ReportInput, true);
  ShowObject(SendButton, true);
  ShowObject(ReportPanel, true);
}

void CloseReportPanelButton::OnClick() {
  PlayEffect("GameUISound");
  // This gives back the flag taken when the menu was opened, since ShowReportPanel took none of
  // its own.
  ControlTapObject::isOpenUI = false;
  // Both notices are hidden along with the panel, so the result of the last report does not greet
  // the player at the next opening.
  ShowObject(ReportError, false);
  ShowObject(ReportThanks, false);
  ShowObject(ReportPanel, false);
}

// The notice is hidden without touching isOpenUI, so a flag held by another panel stays held.
void CloseNetworkErrorPanel::OnClick() {
  ShowObject(NetworkErrorPanel, false);
  ShowObject(NetworkErrorText, false);
}

void ShowMenuPanel::Register() {
  TypeBuilder<ShowMenuPanel> b("ShowMenuPanel");
  // The OnClick handlers are registered by name; OnTap is not, as it is a virtual override of the
  // named base.
  b.base("TapColliderForUI")
      .field("MenuPanel", &ShowMenuPanel::MenuPanel)
      .field("BGM_On", &ShowMenuPanel::BGM_On)
      .field("BGM_Off", &ShowMenuPanel::BGM_Off)
      .field("SE_On", &ShowMenuPanel::SE_On)
      .field("SE_Off", &ShowMenuPanel::SE_Off)
      .done();
}
void CloseMenuPanel::Register() {
  TypeBuilder<CloseMenuPanel>("CloseMenuPanel")
      .field("MenuPanel", &CloseMenuPanel::MenuPanel)
      .method("OnClick", &CloseMenuPanel::OnClick)
      .done();
}
void ShowMemoPanel::Register() {
  TypeBuilder<ShowMemoPanel> b("ShowMemoPanel");
  b.base("TapColliderForUI").field("MemoCanvas", &ShowMemoPanel::MemoCanvas).field("Memo", &ShowMemoPanel::Memo).done();
}
void CloseMemoPanel::Register() {
  TypeBuilder<CloseMemoPanel>("CloseMemoPanel")
      .field("Memo", &CloseMemoPanel::Memo)
      .field("MemoCanvas", &CloseMemoPanel::MemoCanvas)
      .method("OnClick", &CloseMemoPanel::OnClick)
      .done();
}
void ClearMemoCanvas::Register() {
  TypeBuilder<ClearMemoCanvas>("ClearMemoCanvas")
      .field("MemoCanvas", &ClearMemoCanvas::MemoCanvas)
      .method("OnClick", &ClearMemoCanvas::OnClick)
      .done();
}
void ShowReportPanel::Register() {
  TypeBuilder<ShowReportPanel> b("ShowReportPanel");
  b.base("TapColliderForUI")
      .field("ReportPanel", &ShowReportPanel::ReportPanel)
      .field("MenuPanel", &ShowReportPanel::MenuPanel)
      .field("Confirmation", &ShowReportPanel::Confirmation)
      .field("ReportInput", &ShowReportPanel::ReportInput)
      .field("SendButton", &ShowReportPanel::SendButton)
      .done();
}
void CloseReportPanelButton::Register() {
  TypeBuilder<CloseReportPanelButton>("CloseReportPanelButton")
      .field("ReportPanel", &CloseReportPanelButton::ReportPanel)
      .field("ReportError", &CloseReportPanelButton::ReportError)
      .field("ReportThanks", &CloseReportPanelButton::ReportThanks)
      .method("OnClick", &CloseReportPanelButton::OnClick)
      .done();
}
void CloseNetworkErrorPanel::Register() {
  TypeBuilder<CloseNetworkErrorPanel>("CloseNetworkErrorPanel")
      .field("NetworkErrorPanel", &CloseNetworkErrorPanel::NetworkErrorPanel)
      .field("NetworkErrorText", &CloseNetworkErrorPanel::NetworkErrorText)
      .method("OnClick", &CloseNetworkErrorPanel::OnClick)
      .done();
}

}  // namespace er
