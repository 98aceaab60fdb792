// Scene start of the opening: shows what the language and the sound switch ask for, then starts the story.
#include "text/opening_management.h"

#include "language/localization_controller.h"
#include "platform/registry.h"
#include "sound/volume_control.h"
#include "text/text_writer_opening.h"

namespace er {

// Sets the opening's visible state before the story begins: the language objects first, then the
// sound picture, then the writer's timeline. The sound switch is read once, so this method doesn't
// follow later changes to it.
void OpeningManagement::Start() {
  ShowLanguageObjects(ENObjects, JPObjects, CTObjects, KRObjects);
  const bool on = VolumeControl::isOpeningVolumeOn;
  // Exactly one of the two pictures is switched on: with the switch on, SoundOn shows and SoundOff
  // hides.
  if (SoundOn) SoundOn->SetActive(on);
  if (SoundOff) SoundOff->SetActive(!on);
  if (!TextWriterOpening) return;
  // The er:: prefix is needed because the member TextWriterOpening hides the class of the same
  // name.
  if (auto* writer = TextWriterOpening->GetComponent<er::TextWriterOpening>())
    writer->StartRoutine(writer->GameStartMessage());
}

void OpeningManagement::Register() {
  TypeBuilder<OpeningManagement>("OpeningManagement")
      .field("ENObjects", &OpeningManagement::ENObjects)
      .field("JPObjects", &OpeningManagement::JPObjects)
      .field("CTObjects", &OpeningManagement::CTObjects)
      .field("KRObjects", &OpeningManagement::KRObjects)
      .field("SoundOn", &OpeningManagement::SoundOn)
      .field("SoundOff", &OpeningManagement::SoundOff)
      .field("TextWriterOpening", &OpeningManagement::TextWriterOpening)
      .done();
}

}  // namespace er
