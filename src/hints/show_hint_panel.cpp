// The step decision waits one frame after reloading the progress caches; the nine setters are rows of one table.
#include "hints/show_hint_panel.h"

#include <array>
#include <iterator>

#include "core/bool_save_data.h"
#include "core/control_tap_object.h"
#include "core/progress_flags.h"
#include "core/ui_calls.h"
#include "hints/hint_steps.h"
#include "platform/registry.h"

namespace er {

namespace {

// Keep leaves a flag as an earlier setter left it, so a row can change some flags without deciding
// the others.
enum class Set { Keep, No, Yes };

// The pair of kind and seenInOrder picks the row; the Set columns are what it does to the panel's
// five flags. button2 and button3 decide whether the second hint and the answer can be tapped.
struct SeenStateSetter {
  const char* name;
  int kind;
  int seenInOrder;  // entries of the step seen, counted from the first while each earlier one is seen
  Set hint1, hint2, answer, button2, button3;
};

constexpr Set K = Set::Keep, N = Set::No, Y = Set::Yes;
// The position of a row matters, because ER_SETTER and kSetterCalls address the rows by index.
// Example: a step of kind 2 with its hint seen but not its answer has the pair 2 and 1, which is
// row 3: hint1 becomes true, answer false, and button3 is enabled.
constexpr std::array<SeenStateSetter, 9> kSetters = {{
    {"SeeNoHint1_Hint1", 1, 0, N, K, K, N, N},
    {"SeeHint1_Hint1", 1, 1, Y, K, K, N, N},
    {"SeeNoHint1_Hint1AndAnswer", 2, 0, N, K, K, N, N},
    {"SeeNoAnswer_Hint1AndAnswer", 2, 1, Y, K, N, N, Y},
    {"SeeAnswer_Hint1AndAnswer", 2, 2, Y, K, Y, N, Y},
    {"SeeNoHint1_Hint1_2AndAnswer", 3, 0, N, K, K, N, N},
    {"SeeNoHint2_Hint1_2AndAnswer", 3, 1, Y, N, K, Y, N},
    {"SeeNoAnswer_Hint1_2AndAnswer", 3, 2, Y, Y, N, Y, Y},
    {"SeeAnswer_Hint1_2AndAnswer", 3, 3, Y, Y, Y, Y, Y},
}};

void apply(Set s, bool& flag) {
  if (s != Set::Keep) flag = s == Set::Yes;
}

// A missing object, or one without a button, is passed over.
void interactable(SceneObject* o, bool on) {
  if (o && o->button) o->button->interactable = on;
}

// Reads the key that ShowHint::ShowHintPicture sets when an entry is opened; a key that was never
// saved reads as 0, so unseen.
bool seen(const std::string& entry) { return SavedStore::GetInt("isShow" + entry, 0) == 1; }

}  // namespace

// The panel and its guidance text appear at once. The entry buttons follow from the routine, at
// least a frame later.
void ShowHintPanel::OnTap() {
  if (ControlTapObject::AnySet()) return;
  ControlTapObject::isOpenUI = true;
  PlayEffect("GameUISound");
  ShowObject(HintPanel, true);
  ShowObject(HintGuidanceText, true);
  StartRoutine(SetUpButtonStatus());
}

// Waits for the decision first, so the switch and the two button flags use this opening's result.
// Hint1Button is never disabled here, since the first hint has no condition. A kind of 0, before
// any decision, leaves the buttons as they are.
Routine ShowHintPanel::SetUpButtonStatus() {
  co_await ShowHintButtonStatus();
  switch (ShowButtonDiv) {
    case 3:
      ShowObject(Hint1Button, true);
      ShowObject(Hint2Button, true);
      ShowObject(AnswerButton, true);
      interactable(Hint2Button, isInteractableButton2);
      interactable(AnswerButton, isInteractableButton3);
      break;
    case 2:
      ShowObject(Hint1Button, true);
      ShowObject(Hint2Button, false);
      ShowObject(AnswerButton, true);
      interactable(AnswerButton, isInteractableButton3);
      break;
    case 1:
      ShowObject(Hint1Button, true);
      ShowObject(Hint2Button, false);
      ShowObject(AnswerButton, false);
      break;
    default: break;
  }
}

Routine ShowHintPanel::ShowHintButtonStatus() {
  Item::CheckItemStatus();
  Action::CheckActionStatus();
  co_await NextFrame{};
  for (const HintStep& s : HintSteps()) {
    // Steps are in solving order, so the first one with a false flag is the step the player is at.
    if (*s.flag) continue;
    ShowButtonDiv = s.kind;
    // ShowHint reads this static when an entry button is tapped, so it must name the same step as
    // the buttons on show.
    ShowHintCategory = std::string(s.step);
    int inOrder = 0;
    // Counting stops at the first unseen entry: with the first and third of three seen, the result
    // is 1, not 2.
    for (const std::string& e : HintEntriesOf(s)) {
      if (!seen(e)) break;
      ++inOrder;
    }
    ApplySeenState(s.kind, inOrder);
    co_return;
  }
  // Every step is done (the exit is open): the last decision stays.
}

// Generates one public method per row; the index must be that of the row carrying the same name,
// as the method takes all its changes from there.
#define ER_SETTER(index, fn)                 \
  void ShowHintPanel::fn() {                 \
    const auto& r = kSetters[index];         \
    apply(r.hint1, isShowHint1Already);      \
    apply(r.hint2, isShowHint2Already);      \
    apply(r.answer, isShowAnswerAlready);    \
    apply(r.button2, isInteractableButton2); \
    apply(r.button3, isInteractableButton3); \
  }
ER_SETTER(0, SeeNoHint1_Hint1)
ER_SETTER(1, SeeHint1_Hint1)
ER_SETTER(2, SeeNoHint1_Hint1AndAnswer)
ER_SETTER(3, SeeNoAnswer_Hint1AndAnswer)
ER_SETTER(4, SeeAnswer_Hint1AndAnswer)
ER_SETTER(5, SeeNoHint1_Hint1_2AndAnswer)
ER_SETTER(6, SeeNoHint2_Hint1_2AndAnswer)
ER_SETTER(7, SeeNoAnswer_Hint1_2AndAnswer)
ER_SETTER(8, SeeAnswer_Hint1_2AndAnswer)
#undef ER_SETTER

namespace {
// The setters in the order of kSetters (plain functions: pointers to members of a polymorphic class in an array
// trip the undefined-behaviour checker of the compiler in use).
constexpr void (*kSetterCalls[])(ShowHintPanel&) = {
    [](ShowHintPanel& p) { p.SeeNoHint1_Hint1(); },
    [](ShowHintPanel& p) { p.SeeHint1_Hint1(); },
    [](ShowHintPanel& p) { p.SeeNoHint1_Hint1AndAnswer(); },
    [](ShowHintPanel& p) { p.SeeNoAnswer_Hint1AndAnswer(); },
    [](ShowHintPanel& p) { p.SeeAnswer_Hint1AndAnswer(); },
    [](ShowHintPanel& p) { p.SeeNoHint1_Hint1_2AndAnswer(); },
    [](ShowHintPanel& p) { p.SeeNoHint2_Hint1_2AndAnswer(); },
    [](ShowHintPanel& p) { p.SeeNoAnswer_Hint1_2AndAnswer(); },
    [](ShowHintPanel& p) { p.SeeAnswer_Hint1_2AndAnswer(); },
};
// Catches a row added without its call, or the reverse. It compares lengths only, so the order has
// to be kept by hand.
static_assert(std::size(kSetterCalls) == kSetters.size());
}  // namespace

// Each kind has rows for 0 up to its number of entries, and no pair occurs twice, so exactly one
// setter runs for a step of kind 1, 2 or 3. A pair without a row would change nothing.
void ShowHintPanel::ApplySeenState(int kind, int seenInOrder) {
  for (std::size_t i = 0; i < kSetters.size(); ++i)
    if (kSetters[i].kind == kind && kSetters[i].seenInOrder == seenInOrder) kSetterCalls[i](*this);
}

void ShowHintPanel::Register() {
  TypeBuilder<ShowHintPanel> b("ShowHintPanel");
  b.base("TapColliderForUI")
      .field("HintPanel", &ShowHintPanel::HintPanel)
      .field("HintGuidanceText", &ShowHintPanel::HintGuidanceText)
      .field("Hint1Button", &ShowHintPanel::Hint1Button)
      .field("Hint2Button", &ShowHintPanel::Hint2Button)
      .field("AnswerButton", &ShowHintPanel::AnswerButton)
      .routine("SetUpButtonStatus", &ShowHintPanel::SetUpButtonStatus)
      .routine("ShowHintButtonStatus", &ShowHintPanel::ShowHintButtonStatus);
  // Name and call are paired by the same index, so a setter is registered under its row's name.
  for (std::size_t i = 0; i < kSetters.size(); ++i)
    b.method(kSetters[i].name, std::function<void(ShowHintPanel&)>(kSetterCalls[i]));
  b.done();
}

}  // namespace er
