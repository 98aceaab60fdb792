// The opening's timeline; waits are the fixed times of the story, videos are not waited for.
#include "text/text_writer_opening.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/text_table.h"
#include "text/story_steps.h"

namespace er {

namespace {
void play(VideoPlayer* v) {
  if (v) v->Play();
}
// Fades the first image of a subtree without showing or hiding anything.
void fadeInChildren(SceneObject* go, float s) { FadeOutImage(FirstImageIn(go), s, 0, 1); }
// Both helpers go through FadeOutImage because it never activates its object. A subtree without an
// image gives null, which it ignores.
void fadeOutChildren(SceneObject* go, float s) { FadeOutImage(FirstImageIn(go), s, 1, 0); }
}  // namespace

void TextWriterOpening::Start() {
  GetEntry();
  vp = VideoPlayerObject ? VideoPlayerObject->GetComponent<VideoPlayer>() : nullptr;
  vp2 = VideoPlayerObject2 ? VideoPlayerObject2->GetComponent<VideoPlayer>() : nullptr;
  if (vp) vp->ReleaseSurface();
  if (vp2) vp2->ReleaseSurface();
}

void TextWriterOpening::GetEntry() {
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    Speaker = table.GetEntry("Speaker");
    // texts and kTextKeys share their index, so the number given to ShowText is a position in
    // kTextKeys.
    for (std::size_t i = 0; i < kTextKeys.size(); ++i) texts[i] = table.GetEntry(kTextKeys[i]);
    // Raised only after all texts are stored, since GameStartMessage starts typing as soon as it
    // sees the flag.
    arrived_ = true;
  });
}

std::vector<std::string> TextWriterOpening::Keys() {
  std::vector<std::string> keys{"Speaker"};
  keys.insert(keys.end(), kTextKeys.begin(), kTextKeys.end());
  return keys;
}

Routine TextWriterOpening::Skip() { return WaitTypedAndDismissed(uitext); }

Routine TextWriterOpening::ShowText(std::size_t index) {
  if (uitext) uitext->DrawText(Speaker, texts[index]);
  co_await Skip();
}

// OpeningManagement starts this routine on the writer. Fades and videos run alongside it, so the
// fixed waits set the pace, and only the texts wait for the player.
Routine TextWriterOpening::GameStartMessage() {
  co_await Wait(0.8);
  // A slow device may not have the texts yet: the first one waits for them instead of showing nothing.
  while (!arrived_) co_await NextFrame();
  Show(MessageBoard);
  co_await ShowText(0);
  co_await ShowText(1);
  Hide(MessageBoard);
  co_await Wait(1.0);
  // The panel opens, closes and opens again. Each wait outlasts its fade by half a second: 1.5
  // seconds of fading in a 2 second wait, then 0.5 in 1.
  FadeOutImage(FadePanel, 1.5f);
  co_await Wait(2.0);
  FadeInImage(FadePanel, 1.5f);
  co_await Wait(2.0);
  FadeOutImage(FadePanel, 0.5f);
  co_await Wait(1.0);
  // OP1 only goes to alpha 0 and stays active; the wait matches the fade, so the first animation
  // appears once it has gone.
  FadeOutImage(OP1, 0.25f);
  co_await Wait(0.25);
  Show(Animation1);
  play(vp);
  co_await Wait(4.0);
  Show(MessageBoard);
  co_await ShowText(2);
  co_await ShowText(3);
  Hide(MessageBoard);
  co_await Wait(0.5);
  FadeInImage(FadePanel, 0.5f);
  co_await Wait(0.5);
  // The swap comes after the panel's 0.5 second fade has had its full time, so the change from one
  // animation to the other happens behind it.
  Hide(Animation1);
  Show(Animation2);
  FadeOutImage(FadePanel, 0.5f);
  play(vp2);
  co_await Wait(2.5);
  PlayEffect("DoorNotOpenSound");
  co_await Wait(1.5);
  Show(MessageBoard);
  // Written out instead of calling ShowText(4), which returns only after the text is dismissed;
  // the sound has to start along with the typing.
  if (uitext) uitext->DrawText(Speaker, texts[4]);
  PlayEffect("AppearSound");
  co_await Skip();
  co_await ShowText(5);
  // This fade takes 1.5 seconds and the next routine first waits 2, so the panel is at full alpha
  // before the title shows.
  FadeInImage(FadePanel, 1.5f);
  Hide(MessageBoard);
  Hide(SoundOff);
  Hide(SoundOn);
  // Not awaited: the title sequence runs as its own routine and this one ends.
  StartRoutine(OpeningSceneToStage1Scene());
}

Routine TextWriterOpening::OpeningSceneToStage1Scene() {
  co_await Wait(2.0);
  Show(Title);
  // Follows Show with no wait between, so the title's image is at alpha 0 from the start. It fades
  // in for 1.5 seconds and stays full for the other 1.5 of the wait.
  fadeInChildren(Title, 1.5f);
  co_await Wait(3.0);
  fadeOutChildren(Title, 1.5f);
  co_await Wait(2.0);
  LoadNextScene("Stage1Scene");
}

void TextWriterOpening::LoadNextScene(const std::string& sceneName) {
  Show(_loadingUI);
  StartRoutine(LoadScene(sceneName));
}

// The name is taken by value so that the coroutine keeps its own copy, whatever happens to the
// caller's string. If no load object comes back, the loop is skipped and the routine ends.
Routine TextWriterOpening::LoadScene(std::string sceneName) {
  AsyncLoad* load = Engine::get().LoadSceneAsync(sceneName);
  // The engine switches scenes when the load is done, which ends this routine with its scene.
  while (load && !load->isDone) {
    // Both the object and its slider part are optional; without them the load goes on with no
    // progress shown.
    if (_slider && _slider->slider) _slider->slider->value = load->progress;
    co_await NextFrame();
  }
}

void TextWriterOpening::Register() {
  TypeBuilder<TextWriterOpening>("TextWriterOpening")
      .field("uitext", &TextWriterOpening::uitext)
      .field("MessageBoard", &TextWriterOpening::MessageBoard)
      .field("_loadingUI", &TextWriterOpening::_loadingUI)
      .field("_slider", &TextWriterOpening::_slider)
      .field("SoundOff", &TextWriterOpening::SoundOff)
      .field("SoundOn", &TextWriterOpening::SoundOn)
      .field("Title", &TextWriterOpening::Title)
      .field("VideoPlayerObject", &TextWriterOpening::VideoPlayerObject)
      .field("VideoPlayerObject2", &TextWriterOpening::VideoPlayerObject2)
      .field("Animation1", &TextWriterOpening::Animation1)
      .field("Animation2", &TextWriterOpening::Animation2)
      .field("FadePanel", &TextWriterOpening::FadePanel)
      .field("OP1", &TextWriterOpening::OP1)
      .field("targetTableName", &TextWriterOpening::targetTableName)
      .routine("GameStartMessage", &TextWriterOpening::GameStartMessage)
      .routine("Skip", &TextWriterOpening::Skip)
      .routine("OpeningSceneToStage1Scene", &TextWriterOpening::OpeningSceneToStage1Scene)
      .done();
}

}  // namespace er
