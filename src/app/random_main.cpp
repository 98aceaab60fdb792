// eightrooms-random: plays the game at random from a seed and reports what broke; exits 1 on any finding.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/checker.h"
#include "platform/command_line.h"
#include "sim/random_player.h"

namespace {

// Reads the options, finds the data folder and collects saved games from it, then plays one random
// run and prints what it did. The totals come first, then the frames spent in each scene, the
// violations and the fingerprint. Only the violations decide between exit codes 0 and 1.
constexpr const char* kProgram = "eightrooms-random";

void usage() {
  std::printf(
      "usage: eightrooms-random [--seed N] [--events N] [--data DIR] [--start SCENE] [--restart-every N]\n"
      "Plays the game at random from a seed (the same seed plays the same game) and reports what broke: saves\n"
      "the game does not know, stuck sequences, errors. Exits 0 without findings, 1 with, 2 on bad usage.\n"
      "  --seed N           the seed (default 1)\n"
      "  --events N         taps, presses and waits to play (default 10000)\n"
      "  --data DIR         the game's data folder (default: found beside the program)\n"
      "  --start SCENE      the scene to start in (default: the title)\n"
      "  --restart-every N  mean events between two restarts, 0 for none (default 3000)\n"
      "  --help, --version\n");
}

}  // namespace

int main(int argc, char** argv) {
  er::RandomPlayOptions o;
  std::string dataDir;
  for (er::cli::Arguments args(kProgram, argc, argv); args.next();) {
    const std::string& a = args.arg();
    if (a == "--seed") o.seed = args.count();
    else if (a == "--events") o.events = long(args.count());
    else if (a == "--data") dataDir = args.value();
    else if (a == "--start") o.startScene = args.value();
    else if (a == "--restart-every") o.restartEvery = double(args.count());
    else if (args.answered(usage)) return 0;
    else return er::cli::BadUsage(kProgram, "unknown argument " + a);
  }
  o.dataDir = er::cli::ResolveDataFolder(kProgram, dataDir);
  // Without a data folder nothing is played, and the program ends as on bad usage.
  if (o.dataDir.empty()) return 2;
  // Half the restarts continue a game saved at a random point of the stage, so random play gets deep.
  er::check::CheckOptions check;
  // The saved games are worked out from the same folder the run plays, so they belong to the same
  // stage data. They must be in the options before play begins.
  check.dataDir = o.dataDir;
  o.savedGames = er::check::ReachableSavedGames(check);
  const er::RandomPlayResult r = er::PlayRandomly(o);
  // The hint step counts from 0 but is printed as a row counted from 1, so a furthest step of 4
  // prints as row 5. The casts make the 64-bit values match the format on any platform.
  std::printf(
      "seed %llu: %ld events (%ld taps, %ld presses, %ld waits, %ld restarts), %ld frames, %.0f s of game time, "
      "%ld saves, %ld new games, %ld saved games continued (of %zu), hint step row %d reached\n",
      static_cast<unsigned long long>(o.seed), r.events, r.taps, r.presses, r.waits, r.restarts, r.frames,
      r.gameSeconds, r.saves, r.newGames, r.savedGamesContinued, o.savedGames.size(), r.furthestHintStep + 1);
  for (const auto& [scene, frames] : r.framesInScene) std::printf("  %s: %ld frames\n", scene.c_str(), frames);
  for (const std::string& v : r.violations) std::printf("FOUND %s\n", v.c_str());
  // The fingerprint has a fixed width of sixteen hex digits, so 255 prints as 00000000000000ff and
  // the lines of two runs can be compared as text.
  std::printf("%zu finding(s), fingerprint %016llx\n", r.violations.size(),
              static_cast<unsigned long long>(r.fingerprint));
  return r.violations.empty() ? 0 : 1;
}
