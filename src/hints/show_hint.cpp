// Texts arrive once per stage from the table; a missing entry stops the filling there, and no notice is shown.
#include "hints/show_hint.h"

#include "core/bool_save_data.h"
#include "core/ui_calls.h"
#include "hints/hint_buttons.h"
#include "hints/hint_steps.h"
#include "hints/show_hint_panel.h"
#include "language/localization_controller.h"
#include "platform/registry.h"
#include "platform/text_table.h"

namespace er {

// Loads the texts once directly, then hands the same load to FollowLanguage as its callback. A
// repeated load writes under the same keys, so new texts replace the old ones in place.
void ShowHint::Start() {
  GetEntry();
  StartRoutine(FollowLanguage([this] { GetEntry(); }));
}

// The pointer is static and outlives this component, so it must be cleared here or it would still
// point into the destroyed scene.
void ShowHint::OnDestroy() {
  // The pictures go with this scene.
  OpenedHintPicture = nullptr;
}

void ShowHint::GetEntry() {
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    if (!table.found()) return;
    for (const std::string& e : HintEntryNames()) {
      if (!table.Contains(e)) return;
      texts[e + "_TEXT"] = table.GetEntry(e);
    }
    // Reached only when all entries were copied. A first load that stops early leaves TextsBound()
    // false, although the texts before the gap stay in the map.
    _hintText = HintText;
  });
}

// The step comes from the panel's last decision and the button from the last tap. If the step were
// "5", button 3 would give the entry "A5_1", with its text under "A5_1_TEXT".
void ShowHint::ShowHintPicture() {
  ShowHintCategory = ShowHintPanel::ShowHintCategory;
  HintButtonNum = TapHintButton::HintButtonNumForHint;
  ShowObject(HintGuidanceText, false);
  ShowObject(Hint1Button, false);
  ShowObject(Hint2Button, false);
  ShowObject(AnswerButton, false);
  const std::string name = HintEntryName(ShowHintCategory, HintButtonNum);
  // For a name outside the table the fields keep the entry opened before, and the lines below work
  // on that one.
  if (IsHintEntry(name)) {
    auto pic = pictures.find(name);
    OpenedHintPicture = pic == pictures.end() ? nullptr : pic->second;
    HintNumber = name;
    auto text = texts.find(name + "_TEXT");
    OpenedHintText = text == texts.end() ? std::string() : text->second;
  }
  // Before any entry was opened there is nothing to record or show again.
  if (!HintNumber.empty()) BoolSaveData::SetBool("isShow" + HintNumber, true);
  // While no load has completed the label is left alone, but the picture and the back button still
  // appear.
  if (_hintText) {
    if (!_hintText->label) _hintText->label = Label{};
    _hintText->label->text = OpenedHintText;
  }
  ShowObject(HintText, true);
  ShowObject(OpenedHintPicture, true);
  ShowObject(HintBackButton, true);
}

void ShowHint::ShowNetworkError() {
  ShowObject(HintGuidanceText, false);
  ShowObject(Hint1Button, false);
  ShowObject(Hint2Button, false);
  ShowObject(AnswerButton, false);
  ShowObject(HintError, true);
}

void ShowHint::Register() {
  TypeBuilder<ShowHint> b("ShowHint");
  b.field("targetTableName", &ShowHint::targetTableName)
      .field("HintText", &ShowHint::HintText)
      .field("HintButton", &ShowHint::HintButton)
      .field("HintGuidanceText", &ShowHint::HintGuidanceText)
      .field("Hint1Button", &ShowHint::Hint1Button)
      .field("Hint2Button", &ShowHint::Hint2Button)
      .field("AnswerButton", &ShowHint::AnswerButton)
      .field("HintBackButton", &ShowHint::HintBackButton)
      .field("HintError", &ShowHint::HintError)
      .method("ShowHintPicture", &ShowHint::ShowHintPicture)
      .method("ShowNetworkError", &ShowHint::ShowNetworkError);
  // Each entry name becomes a scene field that fills the pictures map instead of a member. A
  // reference that fails to resolve adds nothing to the map and returns its error.
  for (const std::string& e : HintEntryNames()) {
    b.custom(e, "object reference", [e](ShowHint& h, const nlohmann::json& v, LoadContext& ctx) {
      SceneObject* o = nullptr;
      std::string err = fields::setObject(o, v, ctx);
      if (err.empty()) h.pictures[e] = o;
      return err;
    });
  }
  b.done();
}

}  // namespace er
