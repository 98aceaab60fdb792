// eightrooms-check: checks the game's data folder and proves the stage cannot be soft-locked; exits 1 on findings.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/checker.h"

int main(int argc, char** argv) {
  er::check::CheckOptions opts;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--data" && i + 1 < argc) opts.dataDir = argv[++i];
    else if (a == "--design" && i + 1 < argc) opts.designFile = argv[++i];
    else if (a == "--max-states" && i + 1 < argc) opts.maxStates = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--quiet") quiet = true;
    else {
      std::fprintf(stderr, "usage: eightrooms-check [--data DIR] [--design FILE] [--max-states N] [--quiet]\n");
      return 2;
    }
  }
  er::check::Report report = er::check::CheckGameData(opts);
  for (const auto& f : report.findings()) std::printf("%s\n", f.text().c_str());
  if (!quiet)
    for (const auto& n : report.notes()) std::printf("note: %s\n", n.c_str());
  std::printf("%zu finding(s)\n", report.findings().size());
  return report.clean() ? 0 : 1;
}
