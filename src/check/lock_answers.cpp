// Answers against inputs: a dial answer indexes the dial's symbols; a button answer names a button's value.
#include "check/lock_answers.h"

#include "platform/registry.h"

namespace er::check {

// Goes by the role the registered type declares, not by its name; a component without type info is
// never a judge.
bool IsLockJudge(const ModelComponent& c) { return c.info && c.info->hasRole("lock"); }

// The order of this list matters: for dials, answer entry i belongs to input i. Fields that do not
// start with "Input" or are not arrays are passed over.
std::vector<int> LockInputs(const SceneModel& scene, const ModelComponent& judge) {
  std::vector<int> out;
  for (auto& [name, value] : judge.fields.items()) {
    if (name.rfind("Input", 0) != 0 || !value.is_array()) continue;
    for (int o : scene.refs(judge, name)) out.push_back(o);
  }
  return out;
}

// Each judge is treated as a button lock or a dial lock, and only its first problem is kept, under
// the judge's component index. The progress model uses that index to leave the lock out of its
// actions.
std::map<int, AnswerProblem> LockAnswerProblems(const SceneModel& scene, const CodeFacts& facts) {
  std::map<int, AnswerProblem> out;
  const auto& comps = scene.components();
  for (size_t ci = 0; ci < comps.size(); ++ci) {
    const ModelComponent& j = comps[ci];
    if (!IsLockJudge(j) || !j.fields.contains("AnswerIndexes")) continue;
    const auto& answer = j.fields["AnswerIndexes"];
    if (!answer.is_array()) continue;
    const std::vector<int> inputs = LockInputs(scene, j);
    const LockFacts* lf = facts.lock(j.type);
    const std::string valueField = lf && !lf->valueField.empty() ? lf->valueField : "ButtonDiv";
    // Buttons carry values the answer names; dials carry symbols the answer indexes.
    std::vector<long long> values;
    bool buttons = false;
    // A single input carrying an integer value makes the whole lock a button lock, and the dial
    // checks are then skipped.
    for (int o : inputs)
      for (int ic : scene.object(o).components)
        if (comps[size_t(ic)].fields.contains(valueField) && comps[size_t(ic)].fields[valueField].is_number_integer()) {
          buttons = true;
          values.push_back(comps[size_t(ic)].fields[valueField].get<long long>());
        }
    if (buttons) {
      // Each entry must equal some button's value, wherever that button stands. With values {1, 2,
      // 3} and answer [1, 4], entry 1 (4) is reported.
      for (size_t i = 0; i < answer.size(); ++i) {
        bool found = false;
        if (answer[i].is_number_integer())
          for (long long v : values) found = found || v == answer[i].get<long long>();
        if (!found) {
          out[int(ci)] = {j.type + ".AnswerIndexes",
                          "entry " + std::to_string(i) + " (" + answer[i].dump() + ") is no button's " + valueField};
          break;
        }
      }
      continue;
    }
    // Spare entries are accepted, missing ones are not. This test also keeps answer[i] within
    // bounds in the loop below.
    if (answer.size() < inputs.size()) {
      out[int(ci)] = {j.type + ".AnswerIndexes",
                      std::to_string(answer.size()) + " entries for " + std::to_string(inputs.size()) + " inputs"};
      continue;
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
      // If an input has several components with an Objects list, the last one sets the symbol
      // count. An input with none is not a dial and is not judged.
      size_t symbols = 0;
      bool dial = false;
      for (int ic : scene.object(inputs[i]).components) {
        const auto& f = comps[size_t(ic)].fields;
        if (f.contains("Objects") && f["Objects"].is_array()) {
          dial = true;
          symbols = f["Objects"].size();
        }
      }
      if (!dial) continue;
      const auto& a = answer[i];
      // Indexes start at 0: a dial with 5 symbols accepts 0 to 4, and an entry of 5 is reported.
      if (!a.is_number_integer() || a.get<long long>() < 0 || size_t(a.get<long long>()) >= symbols) {
        out[int(ci)] = {j.type + ".AnswerIndexes", "entry " + std::to_string(i) + " is " + a.dump() +
                                                       ", but the dial '" + scene.object(inputs[i]).path + "' has " +
                                                       std::to_string(symbols) +
                                                       " symbols (Objects), so the lock can never open"};
        break;
      }
    }
  }
  return out;
}

}  // namespace er::check
