// The table of the stage's 24 locks: what each lock's classes do differently (flags, sounds, lengths, opening steps).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sequence_steps.h"

namespace er {

// How a lock is worked and judged.
enum class LockKind {
  Dial,         // dials, judged every frame on the lock's view
  ButtonDial,   // dials, judged when a push button next to them is pressed
  Sequence,     // a row of buttons; the last presses must equal the answer
  NumberEntry,  // a fixed-length code with a cancel-and-clear on a wrong entry
  Swap,         // objects put into a left-to-right order by swapping pairs
  ArrowRoute,   // four arrows drawn between five faces
};

// One step of an opening sequence, in the vocabulary every stage sequence shares. Objects are named by the
// judge's field that holds them.
using LockStep = SequenceStep;

// One row of the lock table: everything that sets one lock apart from the others of its kind.
struct LockRow {
  std::string_view name;  // "ChokeBox": the classes are InputChokeBox and JudgeChokeBox
  LockKind kind;
  // Saved flag without which the lock does not open (dial judge, push button, sequence button, entry judge,
  // swap judge, arrow judge: each reads it where its kind does). Empty: none.
  std::string_view prerequisite;
  // Sound of an input: dial or face tap, sequence button press, digit entry, swap tap.
  std::string_view tapSound;
  // The lock's own middle of the opening sequence, between the common UI fade-out and fade-in.
  std::span<const LockStep> steps;

  // Sequence: presses compared. Number entry: digits of the code (and display marks).
  int length = 0;
  // Press animation of a button, during which the lock's buttons take no press. 0: no animation.
  double pressTime = 0;

  // Push button of a button-judged dial lock.
  std::string_view buttonType;        // its component type
  std::string_view buttonPicture;     // its field holding the pressed-button picture
  std::string_view buttonJudgeField;  // its field holding the object with the judge
  std::string_view buttonSound;
  std::string_view judgeOperation;  // the judge's public operation the button calls
  bool judgedAtTap = false;         // judged at the tap, else at the end of the press animation

  // Number entry: the button's digit field; digits accepted only while this flag is set; taps refused
  // once the entry holds more than this many digits (0: never refused).
  std::string_view digitField;
  std::string_view entryFlag;
  int entryCap = 0;

  // Swap: the objects' number field and the answer, object numbers from left to right.
  std::string_view numberField;
  std::span<const int> order;

  // Names of the solved call and the opening routine, when the lock does not use the common ones.
  std::string_view correctMove = "DoCorrectMove";
  std::string_view openRoutine = "OpenLock";

  // A pick-up inside the lock, hidden at start when the lock is open and the item was taken.
  std::string_view takenItemFlag;
  std::string_view takenItemField;
};

// All 24 locks.
std::span<const LockRow> Locks();
const LockRow* FindLock(std::string_view name);
// Position of a lock in the table (0 to 23), for the per-lock state that its inputs share.
std::size_t LockIndex(const LockRow& row);
inline constexpr std::size_t kLockCount = 24;

// State kept once per lock and shared by the lock's inputs (a press history, a lifted object); held in a
// ProcessStatic, which puts it back at every stage start-up.
template <class T>
class PerLock {
 public:
  T& operator[](const LockRow& s) { return items_[LockIndex(s)]; }

 private:
  std::array<T, kLockCount> items_{};
};

// Scene-file names derived from a lock's name.
std::string InputTypeName(const LockRow& row);   // "InputChokeBox"
std::string JudgeTypeName(const LockRow& row);   // "JudgeChokeBox"
std::string InputListField(const LockRow& row);  // "InputChokeBoxes", "InputPalettes"
// The judge's fields for the objects its opening sequence changes, in order of first use.
std::vector<std::string> OpenedObjectFields(const LockRow& row);
// "FirstObject" .. "SixthObject" for positions 0 to 5.
std::string_view PositionField(int position);

}  // namespace er
