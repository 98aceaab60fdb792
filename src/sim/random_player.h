// A seeded, reproducible random player: taps whatever can be tapped, presses, waits and now and then kills
// and restarts the game, checking after every frame that no gate is stuck, that saved flags move only as the
// game's rules allow, and that the hint step never goes back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace er {

struct RandomPlayOptions {
  std::uint64_t seed = 1;
  long events = 10000;
  std::string dataDir = "data";
  std::string startScene;      // "" : the title scene, or the stage when there is none
  double restartEvery = 3000;  // mean events between two restarts (0: never)
  // Saved games a restart may continue from instead (half the restarts do, when there are any): the
  // checker's reachable progress states, so that random play also reaches deep into the stage.
  std::vector<std::map<std::string, int>> savedGames;
  // Time a gate flag may stay set with nothing shown that holds it, and the longest any sequence may run.
  double gateGraceSeconds = 1.0;
  double longestSequenceSeconds = 25.0;
};

struct RandomPlayResult {
  long events = 0, frames = 0, taps = 0, presses = 0, waits = 0, restarts = 0, newGames = 0, saves = 0;
  long savedGamesContinued = 0;
  double gameSeconds = 0;
  int furthestHintStep = 0;  // rows of the hint step table solved, at most
  std::map<std::string, long> framesInScene;
  std::vector<std::string> violations;  // each names the event, the game time and what broke
  std::uint64_t fingerprint = 0;        // of every save in order: equal for equal seeds
};

RandomPlayResult PlayRandomly(const RandomPlayOptions& options);

}  // namespace er
