// The bug report: the typed text posted to the report form, with a thanks or an error notice afterwards.
#pragma once

#include <string>

#include "platform/component.h"

namespace er {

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
  SceneObject* inputField = nullptr;  // ReportInput when it is a text input field (its label holds the text)
  bool sendingMessage = false;        // a report is in flight

  void Start() override;
  void OnClick();
  Routine ConnectAndReport();
  static void Register();

 private:
  std::string Text() const;
  void SetText(const std::string& t);
};

}  // namespace er
