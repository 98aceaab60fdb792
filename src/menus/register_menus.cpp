// Registers the menus' components; the screenshot count starts again with a new process.
#include "menus/register_menus.h"

#include "menus/back_key.h"
#include "menus/links.h"
#include "menus/panels.h"
#include "menus/report_bugs.h"
#include "menus/setting_control.h"
#include "menus/shot_screen.h"
#include "menus/show_tap_areas.h"

namespace er {
// Runs the Register function of each menu component, which describes the type's name, fields and
// handlers through TypeBuilder. A new component needs a line here as well as its own Register. The
// shared base OpenSettingsLink has no entry; its two subclasses are registered instead.
void RegisterMenusComponents() {
  ShowMenuPanel::Register();
  CloseMenuPanel::Register();
  ShowMemoPanel::Register();
  CloseMemoPanel::Register();
  ShowReportPanel::Register();
  CloseReportPanelButton::Register();
  CloseNetworkErrorPanel::Register();
  ReportBugs::Register();
  GotoGooglePlayStoreReview::Register();
  RegisterLine::Register();
  ShotScreen::Register();
  ClearMemoCanvas::Register();
  SettingControl::Register();
  BackKey::Register();
  QuitGame::Register();
  CloseQuitPanel::Register();
  ShowTapAreas::Register();
}
}  // namespace er
