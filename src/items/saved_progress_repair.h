// Mends a saved game that a kill cut between the saves of one tap, as stores written before saves were
// committed together can hold.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace er {

class SceneObject;

// The item rules of a stage, read from its use targets: which flag uses up which item, and which
// exchanges give which item for which.
struct ItemRules {
  struct Use {
    std::string item, flag;
    bool endsStage = false;  // the exit: its use saves the stage as cleared right after
  };
  struct Trade {
    std::string given, received, flag;
  };
  std::vector<Use> uses;
  std::vector<Trade> trades;
  static ItemRules FromScene(SceneObject& root);
};

// The keys to change so that `saved` becomes a state a whole tap leaves; empty when it already is one.
std::map<std::string, int> RepairsFor(const ItemRules& rules, const std::map<std::string, int>& saved);

// Reads the stage's rules and saves the repairs (the stage start-up calls it before it reads the flags).
void RepairSavedProgress();

}  // namespace er
