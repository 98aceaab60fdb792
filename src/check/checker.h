// The data checker as a whole: every scene file, text table and settings file of a data folder.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "check/code_facts.h"
#include "check/findings.h"

namespace er::check {

struct CheckOptions {
  std::string dataDir = "data";
  size_t maxStates = 2'000'000;  // a soft-lock proof that needs more states is reported incomplete
  CodeFacts facts = CodeFacts::game();
  // The stage design whose facts (clues, things drawn in several views) the stage is judged against; a whole
  // data folder's check takes DIR/design/puzzles.json when this is empty, a single scene's check none.
  std::string designFile;
};

// Checks every file of the data folder.
Report CheckGameData(const CheckOptions& options);
// Every component type name a scene may use, sorted (what the scene generators check their scenes against).
std::vector<std::string> GameComponentTypes();
// Every progress state of the stage that play can reach, as the saved flags a game in that state holds
// (the keys at 1); empty when the stage scene cannot be read.
std::vector<std::map<std::string, int>> ReachableSavedGames(const CheckOptions& options);
// Checks one scene file's text (named `file` in the findings); a stage scene also gets the soft-lock proof.
void CheckSceneText(const std::string& text, const std::string& file, const CheckOptions& options, Report& report);

}  // namespace er::check
