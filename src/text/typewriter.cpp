// The typing run and the draw operations of the three boards.
#include "text/typewriter.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/player_settings.h"
#include "platform/tween.h"
#include "sound/play_se.h"
#include "text/story_steps.h"
#include "text/utf16_text.h"

namespace er {

bool Typewriter::IsClicked() { return Input::GetMouseButtonDown(0); }

void Typewriter::SetName(const std::string& s) {
  if (!nameText) return;
  if (!nameText->label) nameText->label = Label{};
  nameText->label->text = s;
}

void Typewriter::SetTalk(const std::string& s) {
  if (!talkText) return;
  if (!talkText->label) talkText->label = Label{};
  talkText->label->text = s;
}

std::string Typewriter::NameShown() const { return nameText && nameText->label ? nameText->label->text : ""; }

Routine Typewriter::CoDrawText(std::string text) {
  playing = true;
  float elapsed = 0;
  const std::size_t length = Utf16Length(text);
  // The player's text speed scales the scene's; "instant" (a factor of 0) shows the text in the first frame.
  const float speed = textSpeed * PlayerSettings::TypingTimeFactor();
  co_await NextFrame();
  for (;;) {
    elapsed += Engine::get().deltaTime();
    if (IsClicked()) break;
    // A scene speed of 0 or below is a scene-data error; it shows the text at once rather than a bad cut.
    const double n = speed > 0 ? std::floor(double(elapsed) / double(speed)) : HUGE_VAL;
    // Strictly greater: the frame in which n reaches the length still shows the whole text as a prefix.
    if (n > double(length)) break;
    SetTalk(Utf16Prefix(text, std::size_t(n)));
    co_await NextFrame();
  }
  SetTalk(text);
  TraceCompletedText(gameObject().name(), NameShown(), text);
  // One more frame, so the press that completed the text cannot also dismiss it.
  co_await NextFrame();
  playing = false;
}

void UIText::DrawText(const std::string& text, const std::string& name, const std::string& character,
                      const std::string& outCharacter) {
  if (!name.empty()) SetName(name);
  SetTalk("");
  StartRun(text);
  FadeCharacter(character);
  FadeOutCharacter(outCharacter);
}

void UIText::DrawNarrationText(const std::string& text) {
  SetName("");
  StartRun(text);
}

void UITextOpening::DrawText(const std::string& name, const std::string& text) {
  SetName(name);
  SetTalk("");
  StartRun(text);
}

void UITextOpening::DrawText(const std::string& text) {
  SetName("");
  StartRun(text);
}

void UITextEnding::DrawText(const std::string& name, const std::string& text, const std::string& character) {
  SetName(name);
  SetTalk("");
  StartRun(text);
  if (!character.empty()) FadeCharacter(character);
}

void UITextEnding::DrawText(const std::string& text) {
  SetName("");
  StartRun(text);
}

void UITextEnding::FadeCharacter(const std::string& character) {
  if (character == "Girl" && Girl) Tweens::Fade(Girl, 1, 0.5f);
}

Routine WaitTypedAndDismissed(const Typewriter* board) {
  while (board && board->playing) co_await NextFrame();
  while (!Typewriter::IsClicked()) co_await NextFrame();
  if (PlaySE::instance) PlaySE::instance->PlaySound("MessageTapSound");
}

void TraceCompletedText(const std::string& board, const std::string& speaker, const std::string& text) {
  std::string quoted;
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') quoted += "\\n";
    else quoted += c;
  }
  Engine::get().trace().emit("text", board + " " + (speaker.empty() ? "" : speaker + ": ") + "\"" + quoted + "\"");
}

SceneObject* FirstLabelIn(SceneObject* root) {
  return FirstWhere(root, [](const SceneObject& o) { return o.label.has_value(); });
}

namespace {
// The four fields every board has, on the builder of one board type.
template <class T>
TypeBuilder<T> BoardType(const std::string& name) {
  TypeBuilder<T> b(name);
  b.field("nameText", static_cast<SceneObject * T::*>(&Typewriter::nameText))
      .field("talkText", static_cast<SceneObject * T::*>(&Typewriter::talkText))
      .field("textSpeed", static_cast<float T::*>(&Typewriter::textSpeed));
  return b;
}
}  // namespace

void UIText::Register() { BoardType<UIText>("UIText").done(); }
void UITextOpening::Register() { BoardType<UITextOpening>("UITextOpening").done(); }
void UITextEnding::Register() { BoardType<UITextEnding>("UITextEnding").field("Girl", &UITextEnding::Girl).done(); }

}  // namespace er
