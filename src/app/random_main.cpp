// eightrooms-random: plays the game at random from a seed and reports what broke; exits 1 on any finding.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/checker.h"
#include "sim/random_player.h"

int main(int argc, char** argv) {
  er::RandomPlayOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") o.seed = std::strtoull(next(), nullptr, 10);
    else if (a == "--events") o.events = std::strtol(next(), nullptr, 10);
    else if (a == "--data") o.dataDir = next();
    else if (a == "--start") o.startScene = next();
    else if (a == "--restart-every") o.restartEvery = std::strtod(next(), nullptr);
    else {
      std::fprintf(stderr, "usage: eightrooms-random [--seed N] [--events N] [--data DIR] [--start SCENE] [--restart-every N]\n");
      return 2;
    }
  }
  // Half the restarts continue a game saved at a random point of the stage, so random play gets deep.
  er::check::CheckOptions check;
  check.dataDir = o.dataDir;
  o.savedGames = er::check::ReachableSavedGames(check);
  const er::RandomPlayResult r = er::PlayRandomly(o);
  std::printf("seed %llu: %ld events (%ld taps, %ld presses, %ld waits, %ld restarts), %ld frames, %.0f s of game time, "
              "%ld saves, %ld new games, %ld saved games continued (of %zu), hint step row %d reached\n",
              static_cast<unsigned long long>(o.seed), r.events, r.taps, r.presses, r.waits, r.restarts, r.frames,
              r.gameSeconds, r.saves, r.newGames, r.savedGamesContinued, o.savedGames.size(), r.furthestHintStep + 1);
  for (const auto& [scene, frames] : r.framesInScene) std::printf("  %s: %ld frames\n", scene.c_str(), frames);
  for (const std::string& v : r.violations) std::printf("FOUND %s\n", v.c_str());
  std::printf("%zu finding(s), fingerprint %016llx\n", r.violations.size(), static_cast<unsigned long long>(r.fingerprint));
  return r.violations.empty() ? 0 : 1;
}
