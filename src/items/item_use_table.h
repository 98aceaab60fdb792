// The table of the stage's use targets: per flag, what the use needs, the remark without the item, and its steps.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sequence_steps.h"

namespace er {

// What a use needs besides the selected item; without it the use is taken back with a remark.
enum class UseNeed {
  Nothing,
  SavedFlag,   // the saved flag `needsFlag` is 1
  StillWater,  // the faucet of `TapFaucetObject` does not run
};

// One row of the use table: everything that sets one use target apart from the others.
struct ItemUseRow {
  std::string_view flag;      // the target's Flg: "useJougi"
  std::string_view sequence;  // its routine, startable by name: "UseJougi"; empty: a plain use, at once

  // Tapped without the item: this remark, or `remarkWithFlag` while the saved `remarkFlag` is 1; only while
  // the object of the field `remarkOnlyIfShown` is shown, when one is named. Empty: nothing happens.
  std::string_view remark;
  std::string_view remarkFlag;
  std::string_view remarkWithFlag;
  std::string_view remarkOnlyIfShown;

  // Tapped with the item: what the use needs, and the remark when it is refused.
  UseNeed needs = UseNeed::Nothing;
  std::string_view needsFlag;
  std::string_view refusal;

  // The sequence, from the tap to the gate's release (or the end of the stage).
  std::span<const SequenceStep> steps;
};

// Every row (twelve sequences, one plain use with a remark).
std::span<const ItemUseRow> ItemUses();
// The use-and-get targets with a sequence or a remark (an item traded for another); the others trade at once.
// Their steps call the owner's "SaveExchange" and "HandOver".
std::span<const ItemUseRow> UseAndGets();
const ItemUseRow* FindUseAndGet(std::string_view flag);
// The faucet's run of water through the hose.
std::span<const SequenceStep> FaucetRun();
// The row of a flag; null for a flag without sequence and remark (a plain, silent use).
const ItemUseRow* FindItemUse(std::string_view flag);
// The picture fields of all sequences, in order of first use: the fields a use target may be given.
std::vector<std::string> ItemUsePictureFields();
// Whether a sequence ends the stage (it loads a scene; nothing after it is applied).
bool EndsStage(const ItemUseRow& row);

}  // namespace er
