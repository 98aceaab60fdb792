// The ending's dialogue timeline: fixed waits between the texts, each text waited until dismissed.
#include "text/text_writer_ending.h"

#include "platform/registry.h"
#include "platform/text_table.h"
#include "text/ending_management.h"
#include "text/story_steps.h"

namespace er {

// em and vp may both stay null when the scene leaves their objects out; GameEndingMessage tests
// each before using it and skips that step.
void TextWriterEnding::Start() {
  em = EndingManagement ? EndingManagement->GetComponent<er::EndingManagement>() : nullptr;
  GetEntry();
  vp = VideoPlayerObject ? VideoPlayerObject->GetComponent<VideoPlayer>() : nullptr;
  if (vp) vp->ReleaseSurface();
}

std::vector<std::string> TextWriterEnding::Keys() {
  std::vector<std::string> keys{"Myself", "Heroine"};
  // The order is a contract with GetEntry, which reads by position: two names, then ED_1 to ED_16,
  // then Letter, 19 keys in all.
  for (std::size_t i = 1; i <= kSpeakers.size(); ++i) keys.push_back("ED_" + std::to_string(i));
  keys.push_back("Letter");
  return keys;
}

void TextWriterEnding::GetEntry() {
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    const std::vector<std::string> keys = Keys();
    Myself = table.GetEntry(keys[0]);
    Heroine = table.GetEntry(keys[1]);
    // The offset 2 skips the two names: ED[0] takes keys[2], "ED_1", and ED[15] takes keys[17],
    // "ED_16".
    for (std::size_t i = 0; i < ED.size(); ++i) ED[i] = table.GetEntry(keys[2 + i]);
    Letter = table.GetEntry(keys.back());
    _LetterMessageText = FirstLabelIn(LetterMessage);
    if (_LetterMessageText) _LetterMessageText->label->text = Letter;
    // Set last, so that a routine waiting on this flag finds every text already filled in.
    arrived_ = true;
  });
}

Routine TextWriterEnding::Skip() { return WaitTypedAndDismissed(uitext); }

// Inside the class this member hides the free function of the same name; without er:: the call
// would recurse into itself.
void TextWriterEnding::FadeInImage(SceneObject* go, float s, float from, float to) { er::FadeInImage(go, s, from, to); }
void TextWriterEnding::FadeOutImage(SceneObject* go, float s, float from, float to) {
  er::FadeOutImage(go, s, from, to);
}

// n must be 1 to 16, as it indexes both arrays at n - 1: Say(1) uses kSpeakers[0], the heroine,
// with ED[0]. Zero would wrap round to a huge index.
Routine TextWriterEnding::Say(std::size_t n) {
  const std::string& speaker = kSpeakers[n - 1] == Who::Heroine ? Heroine : Myself;
  if (uitext) uitext->DrawText(speaker, ED[n - 1], "");
  co_await Skip();
}

// Runs the whole ending in order. Fades return at once, so the Wait after them gives them their
// time, while each Say holds the timeline until its text is dismissed. The last step hands over to
// the scene controller.
Routine TextWriterEnding::GameEndingMessage() {
  co_await Wait(0.5);
  FadeInImage(Girl, 0.5f, 0, 1);
  co_await Wait(0.8);
  // The texts may still be on their way on a slow device: wait rather than show empty ones.
  while (!arrived_) co_await NextFrame();
  Show(MessagePanel);
  for (std::size_t n = 1; n <= 8; ++n) co_await Say(n);
  Hide(MessagePanel);
  co_await Wait(0.5);
  // The cover flickers while the second picture shows through it.
  FadeInImage(InitializePanel, 2, 0, 1);
  // Runs together with the cover's 2 second fade. Both are finished well within the 5 second wait,
  // so ED2 is switched on behind a cover at full alpha.
  FadeOutImage(Girl, 0.5f, 1, 0);
  co_await Wait(5.0);
  Show(ED2);
  // Each pulse starts at the alpha where the one before ended (1, 0.5, 1, 0.3, 1, 0), so the cover
  // never jumps. Each wait is at least as long as its fade; a shorter one would let two fades run
  // on the same panel.
  FadeOutImage(InitializePanel, 1.25f, 1, 0.5f);
  co_await Wait(1.25);
  FadeInImage(InitializePanel, 1, 0.5f, 1);
  co_await Wait(1.25);
  FadeOutImage(InitializePanel, 0.75f, 1, 0.3f);
  co_await Wait(0.75);
  FadeInImage(InitializePanel, 0.5f, 0.3f, 1);
  co_await Wait(1.0);
  FadeOutImage(InitializePanel, 0.3f, 1, 0);
  co_await Wait(0.8);
  Show(MessagePanel);
  for (std::size_t n = 9; n <= 12; ++n) co_await Say(n);
  Hide(MessagePanel);
  co_await Wait(0.5);
  FadeInImage(Girl2, 0.5f, 0, 1);
  co_await Wait(0.5);
  Show(MessagePanel);
  co_await Say(13);
  co_await Say(14);
  Hide(MessagePanel);
  FadeOutImage(Girl2, 0.5f, 1, 0);
  co_await Wait(1.5);
  Show(MessagePanel);
  co_await Say(15);
  co_await Say(16);
  Hide(MessagePanel);
  co_await Wait(0.5);
  Show(Animation);
  if (vp) vp->Play();
  co_await Wait(1.0);
  // Started by name on the controller and not awaited, so this routine ends here.
  if (em) em->StartRoutine("ShowEndingIllust");
}

void TextWriterEnding::Register() {
  TypeBuilder<TextWriterEnding>("TextWriterEnding")
      .field("uitext", &TextWriterEnding::uitext)
      .field("MessagePanel", &TextWriterEnding::MessagePanel)
      .field("InitializePanel", &TextWriterEnding::InitializePanel)
      .field("EndingManagement", &TextWriterEnding::EndingManagement)
      .field("ED2", &TextWriterEnding::ED2)
      .field("VideoPlayerObject", &TextWriterEnding::VideoPlayerObject)
      .field("Animation", &TextWriterEnding::Animation)
      .field("targetTableName", &TextWriterEnding::targetTableName)
      .field("LetterMessage", &TextWriterEnding::LetterMessage)
      .field("Girl", &TextWriterEnding::Girl)
      .field("Girl2", &TextWriterEnding::Girl2)
      .routine("GameEndingMessage", &TextWriterEnding::GameEndingMessage)
      .routine("Skip", &TextWriterEnding::Skip)
      .done();
}

}  // namespace er
