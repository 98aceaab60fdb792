// eightrooms-check: checks the game's data folder and proves the stage cannot be soft-locked; exits 1 on findings.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/checker.h"
#include "platform/command_line.h"

namespace {

// Turns the command line into check options, finds the data folder, runs the checks once and
// prints the report. Findings come first, then the notes, then the count. The exit code tells a
// calling script the outcome without reading the text.
constexpr const char* kProgram = "eightrooms-check";

void usage() {
  std::printf(
      "usage: eightrooms-check [--data DIR] [--design FILE] [--max-states N] [--quiet] [--list-types]\n"
      "Checks every scene, text table and the settings of the game's data, and proves that no reachable state of\n"
      "the stage is a dead end. Prints one line per finding; exits 0 when there are none, 1 when there are, 2 on\n"
      "bad usage.\n"
      "  --data DIR      the data folder to check (default: the game's, found beside the program)\n"
      "  --design FILE   the stage design the clues and shared pictures are judged against\n"
      "                  (default: DIR/design/puzzles.json)\n"
      "  --max-states N  give up the proof after N progress states\n"
      "  --quiet         leave out the notes\n"
      "  --list-types    print the component types the game registers, one a line, and stop\n"
      "  --help, --version\n");
}

}  // namespace

int main(int argc, char** argv) {
  er::check::CheckOptions opts;
  std::string dataDir;
  bool quiet = false;
  for (er::cli::Arguments args(kProgram, argc, argv); args.next();) {
    const std::string& a = args.arg();
    if (a == "--data") dataDir = args.value();
    else if (a == "--design") opts.designFile = args.value();
    else if (a == "--max-states") opts.maxStates = args.count();
    else if (a == "--quiet") quiet = true;
    else if (a == "--list-types") {
      // The list is printed before the data folder is looked for, so it needs no game data;
      // options after this one are not read.
      for (const std::string& t : er::check::GameComponentTypes()) std::printf("%s\n", t.c_str());
      return 0;
    } else if (args.answered(usage)) return 0;
    else return er::cli::BadUsage(kProgram, "unknown argument " + a);
  }
  opts.dataDir = er::cli::ResolveDataFolder(kProgram, dataDir);
  // An empty path means there is no folder to check, and ends with the same code as bad usage.
  if (opts.dataDir.empty()) return 2;
  er::check::Report report = er::check::CheckGameData(opts);
  for (const auto& f : report.findings()) std::printf("%s\n", f.text().c_str());
  if (!quiet)
    for (const auto& n : report.notes()) std::printf("note: %s\n", n.c_str());
  // The count is printed even when it is zero or the notes are left out, and notes are not part of
  // it.
  std::printf("%zu finding(s)\n", report.findings().size());
  return report.clean() ? 0 : 1;
}
