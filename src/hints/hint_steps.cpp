// The step table; the entry list is derived from it, so the two cannot disagree.
#include "hints/hint_steps.h"

#include <algorithm>

#include "core/progress_flags.h"

namespace er {

// Keeps the hint steps in order and derives the names of their entries. A row joins an Action or
// Item member with a step number, kept as text, and a kind that equals the number of entries the
// step has. HintEntriesOf turns a row into names through HintEntryName, and HintEntryNames joins
// them into the list that IsHintEntry searches. The array size has to change with the rows: too
// many do not compile, but too few leave blank rows at the end.
const std::array<HintStep, 43>& HintSteps() {
  static const std::array<HintStep, 43> steps = {{
      {&Action::openChokeBox, "2", 2},
      {&Action::openCleanLocker, "4", 2},
      {&Item::useHouki, "6", 2},
      {&Item::useJougi, "7", 1},
      {&Action::openBalconyDoor, "9", 3},
      {&Action::openArtDesk, "12", 2},
      {&Action::resetAircon, "14", 2},
      {&Action::openJunkBox, "17", 3},
      {&Action::openBulletinBoard, "19", 3},
      {&Action::openOutdoorUnit, "21", 2},
      {&Action::openPencilSharpener, "23", 2},
      {&Item::usePencil, "24", 1},
      {&Action::openPlasterStatueShelf, "26", 2},
      {&Action::openShowCase, "28", 3},
      {&Action::openWhitePaperShelf, "30", 2},
      {&Item::useWhitePaper, "32", 1},
      {&Item::usePencilKezuri, "33", 1},
      {&Action::openHeartDrawer, "35", 3},
      {&Item::useGaban, "37", 1},
      {&Action::openHangaroShelf, "39", 3},
      {&Item::useHangaro, "41", 1},
      {&Action::openKeyBox, "43", 2},
      {&Item::usePrepareKey, "45", 1},
      {&Action::openPalette, "48", 2},
      {&Action::openHoseShelf, "50", 2},
      {&Item::useHose, "52", 1},
      {&Action::checkHoseSide, "54", 1},
      {&Action::openGardeningToolShelf, "55", 3},
      {&Item::useFertilizer, "57", 1},
      {&Action::openSpongeShelf, "59", 2},
      {&Action::turnOnTheFaucet, "61", 1},
      {&Item::useSponge, "62", 1},
      {&Action::openPaintBucketLock, "65", 3},
      {&Action::openAltar, "68", 3},
      {&Action::checkStoneStatue, "69", 1},
      {&Item::useNomiHammer, "70", 1},
      {&Item::useStatue, "72", 1},
      {&Action::openCalenderLock, "75", 3},
      {&Action::openClothLock, "77", 2},
      {&Item::useBattery, "79", 1},
      {&Action::openStatueArrowShelf, "81", 2},
      {&Action::openAltarBack, "83", 2},
      {&Item::useExitKey, "85", 1},
  }};
  return steps;
}

// Buttons 1 and 2 give hints and button 3 the answer: step "9" yields "H9_1", "H9_2" and "A9_1".
// Another button number gives an empty string, which matches no entry.
std::string HintEntryName(std::string_view step, int button) {
  const std::string s(step);
  switch (button) {
    case 1: return "H" + s + "_1";
    case 2: return "H" + s + "_2";
    case 3: return "A" + s + "_1";
    default: return "";
  }
}

std::vector<std::string> HintEntriesOf(const HintStep& s) {
  switch (s.kind) {
    case 1: return {HintEntryName(s.step, 1)};
    // A step of kind 2 has no second hint, so button 2 is skipped: step "2" gives "H2_1" and
    // "A2_1". Kinds other than 1 and 2 get all three names.
    case 2: return {HintEntryName(s.step, 1), HintEntryName(s.step, 3)};
    default: return {HintEntryName(s.step, 1), HintEntryName(s.step, 2), HintEntryName(s.step, 3)};
  }
}

const std::vector<std::string>& HintEntryNames() {
  // Built on first use and then kept, in row order: "H2_1", "A2_1", "H4_1" and so on, 79 names in
  // all.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (auto& s : HintSteps())
      for (auto& e : HintEntriesOf(s)) out.push_back(e);
    return out;
  }();
  return names;
}

bool IsHintEntry(const std::string& name) {
  const auto& all = HintEntryNames();
  // Only exact names match: "H7_1" is found, but "H7_2" is not, because step 7 has kind 1.
  return std::find(all.begin(), all.end(), name) != all.end();
}

}  // namespace er
