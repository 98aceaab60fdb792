// One report at a time; after an error the text stays in the field so it can be sent again.
#include "menus/report_bugs.h"

#include "core/ui_calls.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "platform/web_request.h"

namespace er {

// Posts the text of an input field as a web form and then swaps the form for a thanks or an error
// notice. Start accepts ReportInput only if it is an input field; otherwise Text stays empty and
// OnClick does nothing. OnClick starts ConnectAndReport, which waits for the answer frame by
// frame, while sendingMessage turns further clicks away.
void ReportBugs::Start() { inputField = ReportInput && ReportInput->isInputField ? ReportInput : nullptr; }

std::string ReportBugs::Text() const {
  return inputField && inputField->label ? inputField->label->text : std::string();
}

void ReportBugs::SetText(const std::string& t) {
  if (!inputField) return;
  // A field that has no label yet gets an empty one, so there is always a place for the text.
  if (!inputField->label) inputField->label = Label{};
  inputField->label->text = t;
}

void ReportBugs::OnClick() {
  if (sendingMessage || Text().empty()) return;
  PlayEffect("GameUISound");
  StartRoutine(ConnectAndReport());
  sendingMessage = true;
}

Routine ReportBugs::ConnectAndReport() {
  WebForm form;
  // The text is read before the first wait, so typing during the request does not change what is
  // sent.
  form.AddField(kFieldName, kPrefix + Text());
  auto request = WebRequest::Post(Settings::Get("bugReport.endpoint"), form);
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetTimeout(Settings::GetNumber("bugReport.timeoutSeconds", WebRequest::kDefaultTimeoutSeconds));
  request->Send();
  while (!request->isDone()) co_await NextFrame{};
  // The answer is in, so OnClick may start another report from here on.
  sendingMessage = false;
  ShowObject(ReportInput, false);
  ShowObject(Confirmation, false);
  const auto r = request->result();
  if (r == WebRequest::Result::ConnectionError || r == WebRequest::Result::ProtocolError) {
    Debug::Log(request->error());
    ShowObject(ReportError, true);
  } else {
    Debug::Log("[api]success");
    ShowObject(ReportThanks, true);
    SetText("");
  }
  // The way out is offered after a success and after an error alike.
  ShowObject(CloseReportButton, true);
  ShowObject(SendButton, false);
  // Disposed of last, because the result and the error text are read from the request above.
  request->Dispose();
}

void ReportBugs::Register() {
  TypeBuilder<ReportBugs>("ReportBugs")
      .field("ReportInput", &ReportBugs::ReportInput)
      .field("Confirmation", &ReportBugs::Confirmation)
      .field("ReportThanks", &ReportBugs::ReportThanks)
      .field("ReportError", &ReportBugs::ReportError)
      .field("SendButton", &ReportBugs::SendButton)
      .field("CloseReportButton", &ReportBugs::CloseReportButton)
      .method("OnClick", &ReportBugs::OnClick)
      .routine("ConnectAndReport", &ReportBugs::ConnectAndReport)
      .done();
}

}  // namespace er
