// Remarks: one routine configured by the remark table, registered under each remark's name.
#include "text/text_writer.h"

#include "core/control_tap_object.h"
#include "language/localization_controller.h"
#include "platform/registry.h"
#include "platform/singleton.h"
#include "platform/text_table.h"

namespace er {

// One writer per stage: it is not kept across scenes, and a later duplicate removes itself.
void TextWriter::Awake() { ClaimSingleton(instance, this, false); }

void TextWriter::OnDestroy() { ReleaseSingleton(instance, this); }

void TextWriter::Start() {
  GetEntry0();
  // A change of language in the menu: the next remark is typed in the new one.
  StartRoutine(FollowLanguage([this] { GetEntry0(); }));
}

void TextWriter::GetEntry0() {
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    Speaker = table.GetEntry("Speaker");
    // A missing entry leaves its remark empty: the board then shows nothing and is dismissed as usual.
    for (const Remark& r : kRemarks) texts[r.key] = table.GetEntry(r.key);
    arrived_ = true;
  });
}

const std::string& TextWriter::Text(const std::string& key) const {
  static const std::string none;
  auto it = texts.find(key);
  return it == texts.end() ? none : it->second;
}

Routine TextWriter::Skip() { return WaitTypedAndDismissed(uitext); }

Routine TextWriter::ShowStageMessage(std::string key) {
  ControlTapObject::StartEvent();
  // A remark asked for before the table came waits for it, inside the gate.
  while (!arrived_) co_await NextFrame();
  if (MessageBoard) MessageBoard->SetActive(true);
  if (uitext) uitext->DrawText(Text(key), Speaker, "", "");
  co_await Skip();
  if (MessageBoard) MessageBoard->SetActive(false);
  ControlTapObject::StopEvent();
}

std::vector<std::string> TextWriter::Keys() {
  std::vector<std::string> keys{"Speaker"};
  for (const Remark& r : kRemarks) keys.push_back(r.key);
  return keys;
}

const Remark* TextWriter::HotSpotRemark(const std::string& key) {
  for (const Remark& r : kRemarks)
    if (r.hotSpot && key == r.key) return &r;
  return nullptr;
}

void TextWriter::Register() {
  TypeBuilder<TextWriter> b("TextWriter");
  b.field("uitext", &TextWriter::uitext)
      .field("MessageBoard", &TextWriter::MessageBoard)
      .field("targetTableName", &TextWriter::targetTableName)
      .routine("Skip", &TextWriter::Skip);
  for (const Remark& r : kRemarks)
    b.routine(r.routine, std::function<Routine(TextWriter&)>(
                             [key = std::string(r.key)](TextWriter& w) { return w.ShowStageMessage(key); }));
  b.done();
}

}  // namespace er
