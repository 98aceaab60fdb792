// The steps that lock, item and faucet sequences are made of, and the player that runs a list of them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "platform/scene_object.h"

namespace er {

// Alpha 0, show, fade to 1 over `seconds`; returns at once.
void FadeInImage(SceneObject* go, float seconds);
// Alpha 1, fade to 0 over `seconds`; the object stays shown.
void FadeOutImage(SceneObject* go, float seconds);
// Moves the view in the middle of a running event: the gate is lifted for this one call.
void ChangeCamera(const std::string& view);
// Shows every object of `show`, then hides every object of `hide`; absent lists are skipped.
void ShowAndHide(const std::optional<std::vector<SceneObject*>>& show,
                 const std::optional<std::vector<SceneObject*>>& hide);
void SetAllActive(const std::vector<SceneObject*>& objects, bool on);
inline void Show(SceneObject* o) { ShowObject(o, true); }
inline void Hide(SceneObject* o) { ShowObject(o, false); }
inline bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

// One step of a timed sequence. Objects are named by the owner's field that holds them, and a sequence's
// objects are exactly the fields its steps name, so the scene must give every one.
struct SequenceStep {
  enum class Op {
    Wait,        // seconds
    Show,        // object
    Hide,        // object
    FadeIn,      // object, over seconds
    FadeOut,     // object, over seconds
    Sound,       // sound effect by name
    View,        // view change inside the event
    MoveX,       // object's local x to `to.x` over seconds, once
    SwayY,       // object's local y to `to.y` over seconds, back and forth without end
    Sway,        // object's local position to `to` over seconds, back and forth without end
    UiOut,       // the common UI fades out over seconds
    UiIn,        // the common UI fades in over seconds
    StartEvent,  // the gate closes
    StopEvent,   // the gate opens
    Lists,       // the owner's show and hide lists
    Save,        // saved flag `name` := (seconds != 0)
    Scene,       // loads the scene `name`
    Call,        // an operation of the owner by name
    Opening,     // the event frame's start: the gate closes, the common UI fades out (0.5 s), wait 0.5
    Closing,     // ... and its end: the common UI fades in (0.5 s), wait 0.5, the lists, the gate opens
  };
  struct Vec {
    float x = 0, y = 0, z = 0;
  };
  Op op;
  std::string_view name;  // object field, sound, view, saved key, scene or operation
  double seconds = 0;     // wait, fade or move length; the saved value
  Vec to{};               // move and sway targets
};

// The step list builders, so that a table reads as its sequence does.
namespace steps {
using Op = SequenceStep::Op;
constexpr SequenceStep Wait(double s) { return {Op::Wait, {}, s}; }
constexpr SequenceStep Show(std::string_view field) { return {Op::Show, field}; }
constexpr SequenceStep Hide(std::string_view field) { return {Op::Hide, field}; }
constexpr SequenceStep FadeIn(std::string_view field, double s = 0.5) { return {Op::FadeIn, field, s}; }
constexpr SequenceStep FadeOut(std::string_view field, double s) { return {Op::FadeOut, field, s}; }
constexpr SequenceStep Sound(std::string_view name) { return {Op::Sound, name}; }
constexpr SequenceStep View(std::string_view view) { return {Op::View, view}; }
constexpr SequenceStep MoveX(std::string_view field, float x, double s) { return {Op::MoveX, field, s, {x, 0, 0}}; }
constexpr SequenceStep SwayY(std::string_view field, float y, double s) { return {Op::SwayY, field, s, {0, y, 0}}; }
constexpr SequenceStep Sway(std::string_view field, float x, float y, double s) {
  return {Op::Sway, field, s, {x, y, 0}};
}
constexpr SequenceStep UiOut(double s) { return {Op::UiOut, {}, s}; }
constexpr SequenceStep UiIn(double s) { return {Op::UiIn, {}, s}; }
constexpr SequenceStep StartEvent() { return {Op::StartEvent}; }
constexpr SequenceStep StopEvent() { return {Op::StopEvent}; }
constexpr SequenceStep Lists() { return {Op::Lists}; }
constexpr SequenceStep Save(std::string_view key, bool on) { return {Op::Save, key, on ? 1.0 : 0.0}; }
constexpr SequenceStep Scene(std::string_view name) { return {Op::Scene, name}; }
constexpr SequenceStep Call(std::string_view operation) { return {Op::Call, operation}; }
constexpr SequenceStep Opening() { return {Op::Opening}; }
constexpr SequenceStep Closing() { return {Op::Closing}; }
}  // namespace steps

// Whether a step changes the object its name holds (and so needs that field in the scene).
bool NamesObject(const SequenceStep& s);
// The object fields of a step list, in order of first use.
std::vector<std::string> ObjectFields(std::span<const SequenceStep> steps);
// The views a step list moves to, in order.
std::vector<std::string> ViewsOf(std::span<const SequenceStep> steps);

// What a sequence plays on: its objects by field, its show and hide lists, its operations by name.
class StepOwner {
 public:
  virtual ~StepOwner() = default;
  virtual SceneObject* StepObject(std::string_view field) const = 0;
  virtual void StepLists() = 0;
  virtual void StepCall(std::string_view operation) = 0;
};

// Plays the steps in order, each after the previous wait; awaited as a child of the owner's routine.
Routine PlaySteps(std::span<const SequenceStep> steps, StepOwner& owner);

}  // namespace er
