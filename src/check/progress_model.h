// The stage as a machine of saved progress: what each action needs, where it is done, what it saves, and
// which tap targets a restarted stage shows for a given set of saved flags. Built from the roles the component
// types declare (pick-up, use, lock, ...) and the field names of the scene data, with the checker's code facts.
#pragma once

#include <bitset>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/code_facts.h"
#include "check/findings.h"
#include "check/scene_model.h"

namespace er::check {

// Saved flags that are 1; one bit per key the model knows.
inline constexpr size_t kMaxKeys = 256;
using Progress = std::bitset<kMaxKeys>;

struct ProgressAction {
  enum class Kind { PickUp, Use, UseAndGet, Faucet, Lock, Arrive };
  Kind kind;
  int component = -1;              // its component in the scene model (the judge, for a lock)
  int object = -1;                 // the object acted on (the judge's, for a lock)
  std::string field;               // the field whose key marks it done: ItemName, Flg, OpenFlg, MovePositionName
  std::string key;                 // that key ("getHouki", "openChokeBox", ...)
  std::vector<int> targets;        // objects that must be shown: the target, or a lock's inputs and buttons
  std::vector<std::string> views;  // views the player must be able to reach
  std::vector<int> needs;          // keys that must be 1
  std::vector<std::pair<int, bool>> writes;       // keys saved, in order
  std::vector<std::pair<int, bool>> showAndHide;  // objects shown or hidden when it is done, in order
  bool endsStage = false;
};

class ProgressModel {
 public:
  // Reads the actions of a stage scene; what cannot be read into the model is reported.
  static ProgressModel build(const SceneModel& scene, const CodeFacts& facts, Report& report);

  const SceneModel& scene() const { return *scene_; }
  const std::vector<ProgressAction>& actions() const { return actions_; }
  const std::vector<std::string>& keys() const { return keys_; }
  int keyId(const std::string& key) const;
  // The key that stands for the stage being cleared, -1 when the stage has no exit target.
  int exitKey() const { return exitKey_; }

  // Which objects of interest a stage started with these flags shows (indexed by object).
  std::vector<char> restoredVisibility(const Progress& p) const;
  // Whether an object and all its parents are shown, given the shown flags of restoredVisibility.
  bool shown(const std::vector<char>& visibility, int object) const;
  // Views reachable from "1_1" by the cursors and the hot spots shown.
  std::set<std::string> reachableViews(const std::vector<char>& visibility) const;
  // Whether the action can be done in this state, and what it leads to.
  bool enabled(const ProgressAction& a, const Progress& p, const std::vector<char>& visibility,
               const std::set<std::string>& views) const;
  Progress apply(const ProgressAction& a, const Progress& p) const;
  // The tap targets whose shown state must be the same in play and after a restart.
  const std::vector<int>& watchedTargets() const { return watched_; }

  // "pick up at 'path' (ItemName Houki)" and the like, for reports.
  std::string describe(const ProgressAction& a) const;

 private:
  class Reader;
  int keyFor(const std::string& key, Report& report, const std::string& object, const std::string& field);
  void addInterest(int object);

  const SceneModel* scene_ = nullptr;
  std::vector<ProgressAction> actions_;
  std::vector<std::string> keys_;
  std::map<std::string, int> keyIds_;
  int exitKey_ = -1;

  // Start-up: the flag lists of InitializeStatus and each lock's own lists, applied in this order.
  struct RestoreStep {
    std::vector<int> keys;  // all must be 1 for the step to apply
    std::vector<std::pair<int, bool>> ops;
  };
  std::vector<RestoreStep> restore_;
  std::vector<char> initial_;   // the objects' own active flags in the file
  std::vector<char> interest_;  // objects whose shown state the model follows (targets and their parents)
  std::vector<int> watched_;
  struct HotSpot {
    int object;
    std::string from, to;
  };
  std::vector<HotSpot> hotSpots_;
  std::map<std::string, std::vector<size_t>> hotSpotsFrom_;  // indexes into hotSpots_ by the view they are in
  std::map<std::string, std::vector<std::string>> cursorMoves_;
};

}  // namespace er::check
