// The panel advances once per frame: one code unit per frame at most, whole characters only on the label.
#include "text/message_game.h"

#include "core/control_tap_object.h"
#include "platform/engine.h"
#include "platform/player_settings.h"
#include "platform/registry.h"
#include "sound/play_se.h"
#include "text/message_pages.h"
#include "text/typewriter.h"
#include "text/utf16_text.h"

namespace er {

namespace {
SceneObject* firstChild(SceneObject& o) { return o.children().empty() ? nullptr : o.children().front().get(); }
}  // namespace

void MessageGame::Start() {
  clickIcon = gameObject().Find("Image");
  if (clickIcon) clickIcon->SetActive(false);
  messageText = FirstLabelIn(object());
  SetLabel("");
  messageSpeaker = FirstLabelIn(Speaker);
  if (messageSpeaker) messageSpeaker->label->text = "";
  SetMessage(allMessage);
}

void MessageGame::SetLabel(const std::string& s) {
  if (messageText) messageText->label->text = s;
}

void MessageGame::SetMessage(const std::string& message) {
  allMessage = message;
  // Empty pages (an empty message, a separator at either end or two in a row) are left out: they have
  // nothing to type and would only ask for a tap on an empty panel.
  splitMessage = SplitPages(message, splitString);
  nowTextNum = 0;
  messageNum = 0;
  isOneMessage = false;
  isEndMessage = splitMessage.empty();
}

void MessageGame::SetMessagePanel(const std::string& message) {
  SetMessage(message);
  if (isEndMessage) return;
  if (SceneObject* panel = firstChild(gameObject())) panel->SetActive(true);
}

void MessageGame::Update() {
  if (isEndMessage) return;
  const bool pressed = Typewriter::IsClicked();
  if (!isOneMessage) TypePage(pressed);
  else WaitOnPage(pressed);
}

void MessageGame::TypePage(bool pressed) {
  const std::string& page = splitMessage[std::size_t(messageNum)];
  const int length = int(Utf16Length(page));
  // The player's text speed scales the scene's; "instant" shows the whole page in its first frame.
  const float factor = PlayerSettings::TypingTimeFactor();
  if (factor == 0) {
    SetLabel(page);
    isOneMessage = true;
  } else if (elapsedTime >= textSpeed * factor) {
    ++nowTextNum;
    SetLabel(Utf16Prefix(page, std::size_t(nowTextNum)));
    elapsedTime = 0;
    if (nowTextNum >= length) isOneMessage = true;
  }
  elapsedTime += Engine::get().deltaTime();
  if (pressed) {
    SetLabel(page);
    isOneMessage = true;
  }
  if (isOneMessage) TraceCompletedText(gameObject().name(), messageSpeaker ? messageSpeaker->label->text : "", page);
}

void MessageGame::WaitOnPage(bool pressed) {
  elapsedTime += Engine::get().deltaTime();
  if (elapsedTime >= clickFlashTime) {
    if (clickIcon) clickIcon->SetActive(!clickIcon->activeSelf());
    elapsedTime = 0;
  }
  if (!pressed) return;
  nowTextNum = 0;
  ++messageNum;
  SetLabel("");
  if (clickIcon) clickIcon->SetActive(false);
  elapsedTime = 0;
  isOneMessage = false;
  if (PlaySE::instance) PlaySE::instance->PlaySound("MessageTapSound");
  if (messageNum >= int(splitMessage.size())) Close();
}

void MessageGame::Close() {
  isEndMessage = true;
  if (SceneObject* panel = firstChild(gameObject())) panel->SetActive(false);
  ControlTapObject::isShowingMessage = false;
  ControlTapObject::isOpenUI = false;
  if (MessagePanel) MessagePanel->SetActive(false);
}

void MessageGame::Register() {
  TypeBuilder<MessageGame>("MessageGame")
      .field("allMessage", &MessageGame::allMessage)
      .field("splitString", &MessageGame::splitString)
      .field("textSpeed", &MessageGame::textSpeed)
      .field("clickFlashTime", &MessageGame::clickFlashTime)
      .field("MessagePanel", &MessageGame::MessagePanel)
      .field("Speaker", &MessageGame::Speaker)
      .method("SetMessagePanel", [](MessageGame& m) { m.SetMessagePanel(m.allMessage); })
      .done();
}

}  // namespace er
