// eightrooms-check: checks the game's data folder and proves the stage cannot be soft-locked; exits 1 on findings.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/checker.h"
#include "platform/command_line.h"

namespace {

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
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(er::cli::BadUsage(kProgram, a + " needs a value"));
      return argv[++i];
    };
    if (a == "--data") dataDir = next();
    else if (a == "--design") opts.designFile = next();
    else if (a == "--max-states") {
      unsigned long long n = 0;
      if (!er::cli::ParseCount(next(), n)) return er::cli::BadUsage(kProgram, "--max-states needs a whole number");
      opts.maxStates = n;
    } else if (a == "--quiet") quiet = true;
    else if (a == "--list-types") {
      for (const std::string& t : er::check::GameComponentTypes()) std::printf("%s\n", t.c_str());
      return 0;
    } else if (a == "-h" || a == "--help") {
      usage();
      return 0;
    } else if (a == "--version") {
      er::cli::PrintVersion(kProgram);
      return 0;
    } else return er::cli::BadUsage(kProgram, "unknown argument " + a);
  }
  opts.dataDir = er::cli::ResolveDataFolder(kProgram, dataDir);
  if (opts.dataDir.empty()) return 2;
  er::check::Report report = er::check::CheckGameData(opts);
  for (const auto& f : report.findings()) std::printf("%s\n", f.text().c_str());
  if (!quiet)
    for (const auto& n : report.notes()) std::printf("note: %s\n", n.c_str());
  std::printf("%zu finding(s)\n", report.findings().size());
  return report.clean() ? 0 : 1;
}
