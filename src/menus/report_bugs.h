// The bug report: the typed text posted to the report form, with a thanks or an error notice afterwards.
#pragma once

#include "platform/component.h"

namespace er {

class InputField;

class ReportBugs : public Component {
 public:
  static constexpr const char* kFieldName = "entry.1829117999";
  static constexpr const char* kPrefix = "[Vistra][Android]";

  SceneObject* ReportInput = nullptr;
  SceneObject* Confirmation = nullptr;
  SceneObject* ReportThanks = nullptr;
  SceneObject* ReportError = nullptr;
  SceneObject* SendButton = nullptr;
  SceneObject* CloseReportButton = nullptr;
  InputField* inputField = nullptr;  // on ReportInput, looked up when the scene starts
  bool sendingMessage = false;       // a report is in flight

  void Start() override;
  void OnClick();
  Routine ConnectAndReport();
  static void Register();
};

}  // namespace er
