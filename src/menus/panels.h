// The stage's overlay panels: the menu with its sound switches, the memo pad, the report panel, the network notice.
#pragma once

#include "core/tap_collider.h"

namespace er {

class ShowMenuPanel : public TapColliderForUI {
 public:
  SceneObject* MenuPanel = nullptr;
  SceneObject* BGM_On = nullptr;
  SceneObject* BGM_Off = nullptr;
  SceneObject* SE_On = nullptr;
  SceneObject* SE_Off = nullptr;
  void OnTap() override;
  static void Register();
};

class CloseMenuPanel : public Component {
 public:
  SceneObject* MenuPanel = nullptr;
  void OnClick();
  static void Register();
};

class ShowMemoPanel : public TapColliderForUI {
 public:
  SceneObject* MemoCanvas = nullptr;
  SceneObject* Memo = nullptr;
  void OnTap() override;
  static void Register();
};

class CloseMemoPanel : public Component {
 public:
  SceneObject* Memo = nullptr;
  SceneObject* MemoCanvas = nullptr;
  void OnClick();
  static void Register();
};

// A button inside the open menu: the menu gives way to the report panel, the gate stays held.
// The memo's clear button: the page is wiped, the pad stays open.
class ClearMemoCanvas : public Component {
 public:
  SceneObject* MemoCanvas = nullptr;
  void OnClick();
  static void Register();
};

// A button inside the open menu: the menu gives way to the report panel, the gate stays held.
class ShowReportPanel : public TapColliderForUI {
 public:
  SceneObject* ReportPanel = nullptr;
  SceneObject* MenuPanel = nullptr;
  SceneObject* Confirmation = nullptr;
  SceneObject* ReportInput = nullptr;
  SceneObject* SendButton = nullptr;
  void OnTap() override;
  static void Register();
};

class CloseReportPanelButton : public Component {
 public:
  SceneObject* ReportPanel = nullptr;
  SceneObject* ReportError = nullptr;
  SceneObject* ReportThanks = nullptr;
  void OnClick();
  static void Register();
};

class CloseNetworkErrorPanel : public Component {
 public:
  SceneObject* NetworkErrorPanel = nullptr;
  SceneObject* NetworkErrorText = nullptr;
  void OnClick();
  static void Register();
};

}  // namespace er
