// The mending of a saved game cut between the saves of one tap: each cut of each kind of tap, as an older
// build saved them one by one, comes back as the state before the tap or after it; whole states stay.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "items/saved_progress_repair.h"

namespace er {
namespace {

using Map = std::map<std::string, int>;

// A stage with a plain use (the ruler), a use that can be taken back (the hammer), an exchange (the broom
// for the ruler) and the exit.
ItemRules Rules() {
  ItemRules r;
  r.uses = {{"Jougi", "useJougi", false}, {"NomiHammer", "useNomiHammer", false}, {"ExitKey", "useExitKey", true}};
  r.trades = {{"Houki", "Jougi", "useHouki"}};
  return r;
}

Map Apply(Map saved, const Map& repairs) {
  for (auto& [k, v] : repairs) saved[k] = v;
  return saved;
}

// Only the ones: a key at 0 and a missing key read alike.
Map Ones(const Map& m) {
  Map out;
  for (auto& [k, v] : m)
    if (v == 1) out[k] = 1;
  return out;
}

struct Tap {
  const char* name;
  Map before;
  std::vector<std::pair<std::string, int>> saves;  // in the order the older build made them
};

TEST(SavedProgressRepair, EveryCutOfEveryTapComesBackWholeBeforeOrAfter) {
  const Map game = {{"isInitializeOnce", 1}, {"isGoingOnGame", 1}};
  auto with = [&](Map extra) {
    Map m = game;
    for (auto& [k, v] : extra) m[k] = v;
    return m;
  };
  const Tap taps[] = {
      {"pick-up", with({}), {{"hasHouki", 1}, {"getHouki", 1}}},
      {"exchange",
       with({{"getHouki", 1}, {"hasHouki", 1}}),
       {{"useHouki", 1}, {"getJougi", 1}, {"hasJougi", 1}, {"hasHouki", 0}}},
      {"use",
       with({{"getHouki", 1}, {"useHouki", 1}, {"getJougi", 1}, {"hasJougi", 1}}),
       {{"hasJougi", 0}, {"useJougi", 1}}},
      {"take-back", with({{"getNomiHammer", 1}, {"useNomiHammer", 1}}), {{"hasNomiHammer", 1}, {"useNomiHammer", 0}}},
      {"exit",
       with({{"getExitKey", 1}, {"hasExitKey", 1}}),
       {{"hasExitKey", 0}, {"useExitKey", 1}, {"isClearedStage1", 1}, {"isGoingOnGame", 0}}},
  };
  int cuts = 0, mended = 0;
  for (const Tap& t : taps) {
    Map after = t.before;
    for (auto& [k, v] : t.saves) after[k] = v;
    EXPECT_TRUE(RepairsFor(Rules(), t.before).empty()) << t.name << ": the state before the tap is whole";
    // The exit's end state is a cleared game: the stage is not started on it again.
    if (std::string(t.name) != "exit") EXPECT_TRUE(RepairsFor(Rules(), after).empty()) << t.name << ": after";
    Map cut = t.before;
    for (size_t k = 0; k + 1 < t.saves.size(); ++k) {
      cut[t.saves[k].first] = t.saves[k].second;
      const Map repairs = RepairsFor(Rules(), cut);
      const Map got = Ones(Apply(cut, repairs));
      ++cuts;
      mended += !repairs.empty();
      EXPECT_TRUE(got == Ones(t.before) || got == Ones(after))
          << t.name << ", cut after save " << k + 1 << " (" << t.saves[k].first << "): mended into neither";
      EXPECT_TRUE(RepairsFor(Rules(), Apply(cut, repairs)).empty()) << t.name << ": mending twice changes more";
    }
  }
  EXPECT_EQ(cuts, 1 + 3 + 1 + 1 + 3);
  EXPECT_EQ(mended, cuts) << "every cut of these taps leaves a state no whole tap leaves";
}

TEST(SavedProgressRepair, TheExitUsedButNotClearedIsOpenedAgain) {
  const Map cut = {
      {"isInitializeOnce", 1}, {"isGoingOnGame", 1}, {"getExitKey", 1}, {"useExitKey", 1}, {"isClearedStage1", 1}};
  EXPECT_EQ(RepairsFor(Rules(), cut), (Map{{"useExitKey", 0}, {"hasExitKey", 1}, {"isClearedStage1", 0}}));
  // After the ending (the stage reached from the ending's button) nothing is undone.
  Map cleared = cut;
  cleared["isGoingOnGame"] = 0;
  EXPECT_TRUE(RepairsFor(Rules(), cleared).empty());
}

}  // namespace
}  // namespace er
