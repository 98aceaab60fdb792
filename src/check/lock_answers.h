// Whether a lock's answer can be entered at all: each entry within its dial's symbols, or one of its
// buttons' values.
#pragma once

#include <map>
#include <string>

#include "check/code_facts.h"
#include "check/scene_model.h"

namespace er::check {

// The lock judges of a scene (components named Judge... with an OpenFlg), by component index.
bool IsLockJudge(const ModelComponent& c);
// The objects of a judge's input list fields (InputChokeBoxes, InputPalettes, ...), in order.
std::vector<int> LockInputs(const SceneModel& scene, const ModelComponent& judge);
// Per judge whose answer cannot be entered: the field and why.
struct AnswerProblem {
  std::string field, why;
};
std::map<int, AnswerProblem> LockAnswerProblems(const SceneModel& scene, const CodeFacts& facts);

}  // namespace er::check
