// The ending's frame around the dialogue: it opens with the first picture and closes with the buttons.
#include "text/ending_management.h"

#include "core/control_tap_object.h"
#include "language/localization_controller.h"
#include "platform/registry.h"
#include "platform/tween.h"
#include "text/story_steps.h"
#include "text/text_writer_ending.h"

namespace er {

namespace {
// Shows a final button and fades its picture in from the transparent alpha the scene gives it.
void revealFirstImage(SceneObject* o) {
  // A scene may leave a field unset; a null object is skipped.
  if (!o) return;
  o->SetActive(true);
  FadeFirstImageTo(o, 1, 1.0f);
}
void revealOwnImage(SceneObject* o) {
  if (!o) return;
  o->SetActive(true);
  // Fades the object passed in, while revealFirstImage goes through FadeFirstImageTo; both run to
  // alpha 1 in one second.
  Tweens::Fade(o, 1, 1.0f);
}
}  // namespace

void EndingManagement::Start() {
  // The language's objects are chosen before the first picture starts to fade in.
  ShowLanguageObjects(ENObjects, JPObjects, CTObjects, KRObjects);
  StartRoutine(ShowEndingAnimation1());
}

// The er:: prefix selects the free function; without it this method would call itself without end.
// The same holds for FadeOutImage below.
void EndingManagement::FadeInImage(SceneObject* go, float s) { er::FadeInImage(go, s); }
void EndingManagement::FadeOutImage(SceneObject* go, float s) { er::FadeOutImage(go, s); }

Routine EndingManagement::ShowEndingAnimation1() {
  // The game is over: nothing of a stage may react any more, so the gate stays shut.
  ControlTapObject::onGoingEvent = true;
  FadeOutImage(InitializePanel, 1);
  FadeInImage(Image_EndingPanel1, 1);
  // Matches the two one-second fades, so the dialogue begins once the first picture is fully in.
  co_await Wait(1.0);
  // The field hides the class of the same name, hence er:: for the type. Without the object or its
  // component, twe stays null and no dialogue starts.
  twe = TextWriterEnding ? TextWriterEnding->GetComponent<er::TextWriterEnding>() : nullptr;
  if (twe) twe->StartRoutine(twe->GameEndingMessage());
}

// Counted from its start, the third picture comes at 1.0 s, the fourth and fifth at 2.5 s, the end
// image at 3.35 s, the buttons at 4.85 s and the creator button at 5.85 s. Each wait outlasts the
// picture fades begun just before it, so a change to one duration needs a look at its neighbour.
Routine EndingManagement::ShowEndingIllust() {
  co_await Wait(1.0);
  FadeInImage(Image_EndingPanel3, 1.2f);
  PlayEffect("EnpitsuSound");
  co_await Wait(1.5);
  FadeInImage(Image_EndingPanel4, 0.5f);
  FadeInImage(Image_EndingPanel5, 0.5f);
  co_await Wait(0.85);
  // Ends the effect started with the third picture, fading it out under the end image.
  PlayEffect("FadeOutSE");
  FadeInImage(EndImage, 1.25f);
  co_await Wait(1.5);
  ShowReviePanel();
  // Lets the one-second fades of ShowReviePanel finish before the last button appears.
  co_await Wait(1.0);
  revealFirstImage(FromCreatorButton);
}

// All five objects start fading together; FromCreatorButton is left to ShowEndingIllust, which
// shows it later.
void EndingManagement::ShowReviePanel() {
  revealFirstImage(ReviewButton);
  revealFirstImage(TitleButton);
  revealFirstImage(LineMessage);
  revealOwnImage(LineLabel);
  revealOwnImage(LineButton);
}

void EndingManagement::OpenLetterPanel() {
  // Only the active state changes, with no fade, so opening twice is harmless.
  if (LetterPanel) LetterPanel->SetActive(true);
}

void EndingManagement::CloseLetterPanel() {
  if (LetterPanel) LetterPanel->SetActive(false);
}

void EndingManagement::Register() {
  // Coroutines are registered with routine and plain handlers with method. The twe pointer is left
  // out because ShowEndingAnimation1 looks it up at run time.
  TypeBuilder<EndingManagement>("EndingManagement")
      .field("EndImage", &EndingManagement::EndImage)
      .field("ReviewButton", &EndingManagement::ReviewButton)
      .field("TitleButton", &EndingManagement::TitleButton)
      .field("FromCreatorButton", &EndingManagement::FromCreatorButton)
      .field("LineMessage", &EndingManagement::LineMessage)
      .field("LineLabel", &EndingManagement::LineLabel)
      .field("LineButton", &EndingManagement::LineButton)
      .field("LetterPanel", &EndingManagement::LetterPanel)
      .field("ENObjects", &EndingManagement::ENObjects)
      .field("JPObjects", &EndingManagement::JPObjects)
      .field("CTObjects", &EndingManagement::CTObjects)
      .field("KRObjects", &EndingManagement::KRObjects)
      .field("TextWriterEnding", &EndingManagement::TextWriterEnding)
      .field("InitializePanel", &EndingManagement::InitializePanel)
      .field("Image_EndingPanel1", &EndingManagement::Image_EndingPanel1)
      .field("Image_EndingPanel3", &EndingManagement::Image_EndingPanel3)
      .field("Image_EndingPanel4", &EndingManagement::Image_EndingPanel4)
      .field("Image_EndingPanel5", &EndingManagement::Image_EndingPanel5)
      .routine("ShowEndingAnimation1", &EndingManagement::ShowEndingAnimation1)
      .routine("ShowEndingIllust", &EndingManagement::ShowEndingIllust)
      .method("ShowReviePanel", &EndingManagement::ShowReviePanel)
      .method("OpenLetterPanel", &EndingManagement::OpenLetterPanel)
      .method("CloseLetterPanel", &EndingManagement::CloseLetterPanel)
      .done();
}

}  // namespace er
