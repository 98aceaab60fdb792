// The use rule: saves at the tap, then the use table's row for the target's flag plays its sequence.
#include "items/tap_item_use.h"

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/ui_calls.h"
#include "items/tap_faucet.h"
#include "text/text_writer.h"

namespace er {

// A tap on a use target runs from the save to the sequence. The target's flag finds its table row,
// and while the item's picture is not shown the tap can only start that row's remark. Otherwise
// OnTap saves the use first and then starts Use, which tests the row's need and either undoes the
// saves or plays the steps. Those steps call back into StepObject, StepLists and StepCall.
void StartStageMessage(const std::string& routineName) {
  if (TextWriter::instance) TextWriter::instance->StartRoutine(routineName);
}

// Null means an unknown name or a picture left null; the scene check in Register counts both as
// missing.
SceneObject* TapItemUse::StepObject(std::string_view field) const {
  auto it = pictures.find(field);
  return it == pictures.end() ? nullptr : it->second;
}

void TapItemUse::StepCall(std::string_view operation) {
  // The pencil resets the panel and stays in the strip, selected.
  if (operation == "KeepItem") {
    // OnTap set this and hid the picture; putting both back lets the next tap count as a use
    // again.
    useItem = false;
    Show(ItemImage);
  }
}

SceneObject* TapItemUse::SelectionNamed(std::string_view field) const {
  if (field == "PrepareKey_Selected") return PrepareKey_Selected;
  if (field == "Pencil_Selected") return Pencil_Selected;
  return nullptr;
}

std::string TapItemUse::RemarkWithoutItem(const ItemUseRow& r) const {
  // An empty text means no remark, and OnTap then starts none.
  if (!r.remarkOnlyIfShown.empty() && !Shown(SelectionNamed(r.remarkOnlyIfShown))) return "";
  if (!r.remarkFlag.empty() && BoolSaveData::GetBool(std::string(r.remarkFlag), false))
    return std::string(r.remarkWithFlag);
  return std::string(r.remark);
}

void TapItemUse::OnTap() {
  const ItemUseRow* r = Row();
  if (!Shown(ItemImage)) {
    const std::string remark = r ? RemarkWithoutItem(*r) : "";
    if (!remark.empty()) StartStageMessage(remark);
    return;
  }
  useItem = true;
  if (!ItemName.empty()) BoolSaveData::SetBool("has" + ItemName, false);
  // Saved before any step plays, so a sequence cut short still leaves the use recorded.
  if (!Flg.empty()) BoolSaveData::SetBool(Flg, true);
  if (!PlaySoundName.empty()) PlayEffect(PlaySoundName);
  Hide(ItemImage);
  if (r && !r->steps.empty()) {
    // Use holds the row by reference while it is suspended, so the row must outlive the routine.
    StartRoutine(Use(*r));
  } else {
    ShowAndHideObjects();
    gameObject().SetActive(false);
  }
  // Not cancelled when the target hides itself: the delayed call belongs to the component.
  if (!OpenPositionName.empty()) Invoke("CameraMove", 0.5);
}

void TapItemUse::ShowAndHideObjects() { ShowAndHide(ShowObjects, HideObjects); }

// OnTap invokes this by its name string, which must stay equal to the name given in Register.
void TapItemUse::CameraMove() {
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(OpenPositionName);
}

bool TapItemUse::NeedMet(const ItemUseRow& r) const {
  switch (r.needs) {
    case UseNeed::Nothing: return true;
    case UseNeed::SavedFlag: return BoolSaveData::GetBool(std::string(r.needsFlag), false);
    case UseNeed::StillWater: {
      auto* faucet = ComponentOn<TapFaucet>(TapFaucetObject);
      // When no faucet component is found, the water counts as still.
      return !(faucet && faucet->isFlowingWater);
    }
  }
  return true;
}

// Mirrors what OnTap changes before the sequence: a save added there must be undone here too, or a
// refused use would keep it.
void TapItemUse::TakeBack() {
  useItem = false;
  if (!ItemName.empty()) BoolSaveData::SetBool("has" + ItemName, true);
  if (!Flg.empty()) BoolSaveData::SetBool(Flg, false);
  Show(ItemImage);
}

Routine TapItemUse::Use(const ItemUseRow& r) {
  if (!NeedMet(r)) {
    // The running water is remarked on before the hose comes back; the other refusals take back first.
    if (r.needs == UseNeed::StillWater) StartStageMessage(std::string(r.refusal));
    TakeBack();
    if (r.needs != UseNeed::StillWater) StartStageMessage(std::string(r.refusal));
    co_return;
  }
  co_await PlaySteps(r.steps, *this);
}

void TapItemUse::Register() {
  auto b = TapTargetType<TapItemUse>("TapItemUse");
  b.role("use");
  b.field("ItemImage", &TapItemUse::ItemImage)
      .field("ItemName", &TapItemUse::ItemName)
      .field("Flg", &TapItemUse::Flg)
      .field("PlaySoundName", &TapItemUse::PlaySoundName)
      .field("OpenPositionName", &TapItemUse::OpenPositionName)
      .field("HideObjects", &TapItemUse::HideObjects)
      .field("ShowObjects", &TapItemUse::ShowObjects)
      .field("PrepareKey_Selected", &TapItemUse::PrepareKey_Selected)
      .field("Pencil_Selected", &TapItemUse::Pencil_Selected)
      .field("TapFaucetObject", &TapItemUse::TapFaucetObject)
      .method("CameraMove", &TapItemUse::CameraMove)
      .method("ShowAndHideObjects", &TapItemUse::ShowAndHideObjects);
  for (const std::string& name : ItemUsePictureFields()) {
    // The name is captured by copy because the setter outlives the loop variable; the index
    // operator creates the map entry on first use.
    b.custom(name, "object reference", [name](TapItemUse& t, const nlohmann::json& v, LoadContext& ctx) {
      return fields::setObject(t.pictures[name], v, ctx);
    });
  }
  // Each registered routine keeps a reference to its row, so the table must stay in place after
  // registration.
  for (const ItemUseRow& r : ItemUses())
    if (!r.sequence.empty()) b.routine(std::string(r.sequence), [&r](TapItemUse& t) { return t.Use(r); });
  // A sequence whose picture the scene leaves out would play with a hole in it: refuse the scene.
  b.check([](const TapItemUse& t) {
    const ItemUseRow* r = t.Row();
    std::string missing;
    // Two missing names A and B are reported as "A, B"; a target without a row needs no pictures
    // and passes.
    if (r)
      for (const std::string& f : ObjectFields(r->steps))
        if (!t.StepObject(f)) missing += (missing.empty() ? "" : ", ") + f;
    return missing.empty() ? "" : "the sequence of " + t.Flg + " needs the pictures " + missing;
  });
  b.done();
}

}  // namespace er
