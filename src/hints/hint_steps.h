// The stage's 43 hint steps in solving order, each with the progress flag that closes it and its kind,
// and the 79 hint entries they make.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_state.h"

namespace er {

struct HintStep {
  const ProcessStatic<bool>* flag;  // a progress cache of Action or Item; the step is open while it is false
  std::string_view step;            // the step's number, as the entry names use it
  int kind;                         // 1 hint only, 2 hint and answer, 3 two hints and answer
};

const std::array<HintStep, 43>& HintSteps();
// Entry names: button 1 gives "H<step>_1", 2 "H<step>_2", 3 "A<step>_1"; "" for another button.
std::string HintEntryName(std::string_view step, int button);
// The entries of one step, in button order.
std::vector<std::string> HintEntriesOf(const HintStep& s);
// All 79 entries of the stage in table order.
const std::vector<std::string>& HintEntryNames();
bool IsHintEntry(const std::string& name);

}  // namespace er
