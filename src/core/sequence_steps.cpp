// Sequence steps shared by every class that plays a timed sequence on the stage, and the player of step lists.
#include "core/sequence_steps.h"

#include <set>

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "core/ui_calls.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace er {

void FadeInImage(SceneObject* go, float seconds) {
  if (!go) return;
  // Alpha is cleared before the object is switched on, so it does not flash at its old alpha.
  go->SetAlpha(0);
  go->SetActive(true);
  Tweens::Fade(go, 1, seconds);
}

void FadeOutImage(SceneObject* go, float seconds) {
  if (!go) return;
  // The fade starts from full alpha whatever was left by an earlier one. A hidden object is not
  // switched on here.
  go->SetAlpha(1);
  Tweens::Fade(go, 0, seconds);
}

// The gate is closed on return whatever it was before, so a call outside an event would leave it
// closed until something calls StopEvent.
void ChangeCamera(const std::string& view) {
  ControlTapObject::StopEvent();
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(view);
  ControlTapObject::StartEvent();
}

void SetAllActive(const std::vector<SceneObject*>& objects, bool on) {
  for (SceneObject* o : objects) ShowObject(o, on);
}

void ShowAndHide(const std::optional<std::vector<SceneObject*>>& show,
                 const std::optional<std::vector<SceneObject*>>& hide) {
  if (show) SetAllActive(*show, true);
  // Hiding comes second, so an object in both lists ends hidden.
  if (hide) SetAllActive(*hide, false);
}

bool NamesObject(const SequenceStep& s) {
  using Op = SequenceStep::Op;
  // Sound, View, Save, Scene and Call also use `name`, but not for an object. A new operation that
  // works on an object must be added here, or ObjectFields will leave out its field.
  switch (s.op) {
    case Op::Show:
    case Op::Hide:
    case Op::FadeIn:
    case Op::FadeOut:
    case Op::MoveX:
    case Op::SwayY:
    case Op::Sway: return true;
    default: return false;
  }
}

std::vector<std::string> ObjectFields(std::span<const SequenceStep> steps) {
  std::vector<std::string> out;
  std::set<std::string_view> seen;
  for (const SequenceStep& s : steps)
    if (NamesObject(s) && seen.insert(s.name).second) out.emplace_back(s.name);
  return out;
}

std::vector<std::string> ViewsOf(std::span<const SequenceStep> steps) {
  std::vector<std::string> out;
  // Unlike ObjectFields, this keeps repeats: a list that visits a view twice returns it twice.
  for (const SequenceStep& s : steps)
    if (s.op == SequenceStep::Op::View) out.emplace_back(s.name);
  return out;
}

namespace {
void fadeUI(bool in, float seconds) {
  if (auto* ui = FadeCommonUI::Instance()) in ? ui->FadeInUIObjects(seconds) : ui->FadeOutUIObjects(seconds);
}
}  // namespace

// The routine keeps a span and a reference, not copies, so the step table and the owner must both
// outlive it.
Routine PlaySteps(std::span<const SequenceStep> steps, StepOwner& owner) {
  using Op = SequenceStep::Op;
  for (const SequenceStep& s : steps) {
    const float t = float(s.seconds);
    switch (s.op) {
      // Only Wait, Opening and Closing pause the list. A fade or move of 0.5 s returns at once, so
      // the next step starts with it unless a Wait(0.5) stands between them.
      case Op::Wait: co_await Wait(s.seconds); break;
      case Op::Show: ShowObject(owner.StepObject(s.name), true); break;
      case Op::Hide: ShowObject(owner.StepObject(s.name), false); break;
      case Op::FadeIn: FadeInImage(owner.StepObject(s.name), t); break;
      case Op::FadeOut: FadeOutImage(owner.StepObject(s.name), t); break;
      case Op::Sound: PlayEffect(std::string(s.name)); break;
      case Op::View: ChangeCamera(std::string(s.name)); break;
      case Op::MoveX: Tweens::MoveX(owner.StepObject(s.name), s.to.x, t, Ease::Linear); break;
      // The final -1 makes the motion repeat without end, here and in Sway; the player goes
      // straight on to the next step.
      case Op::SwayY: Tweens::MoveY(owner.StepObject(s.name), s.to.y, t, Ease::Linear, -1); break;
      case Op::Sway: Tweens::Move(owner.StepObject(s.name), {s.to.x, s.to.y, s.to.z}, t, Ease::Linear, -1); break;
      case Op::UiOut: fadeUI(false, t); break;
      case Op::UiIn: fadeUI(true, t); break;
      case Op::StartEvent: ControlTapObject::StartEvent(); break;
      case Op::StopEvent: ControlTapObject::StopEvent(); break;
      case Op::Lists: owner.StepLists(); break;
      // The saved value travels in `seconds`: steps::Save(key, true) stores 1.0 there, which is
      // read back as true.
      case Op::Save: BoolSaveData::SetBool(std::string(s.name), s.seconds != 0); break;
      case Op::Scene: Engine::get().LoadScene(std::string(s.name)); break;
      case Op::Call: owner.StepCall(s.name); break;
      case Op::Opening:
        ControlTapObject::StartEvent();
        fadeUI(false, 0.5f);
        co_await Wait(0.5);
        break;
      case Op::Closing:
        fadeUI(true, 0.5f);
        co_await Wait(0.5);
        // The lists run while the gate is still closed, so gated targets accept taps again only
        // after the stage has its new state.
        owner.StepLists();
        ControlTapObject::StopEvent();
        break;
    }
  }
}

}  // namespace er
