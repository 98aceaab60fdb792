// make bench's report: the benchmarks as Google Benchmark prints them, then each figure beside a baseline measured
// in the same run and their ratio (the machine is shared, so a figure alone says little).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Figure, then its baseline: what the figure is read against.
const std::vector<std::pair<std::string, std::string>> kPairs = {
    {"BM_LoadStageScene", "BM_ParseStageSceneFile"},
    {"BM_StageFrame", "BM_EmptySceneFrame"},
    {"BM_LocksStageFrame", "BM_EmptySceneFrame"},
    {"BM_WalkthroughInSimulator", "BM_LoadStageScene"},
    {"BM_StoreSetFlag/real_time", "BM_WriteAndFsync/real_time"},
    {"BM_WindowListWork/1283", "BM_TreeWalk/1283"},
    {"BM_WindowListWork/8122", "BM_TreeWalk/8122"},
    {"BM_TextureCacheUpkeep/2000", "BM_TextureCacheUpkeep/20"},
    {"BM_RasteriseViewSvg", "BM_DecodeViewPng"},
};

class Collecting : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        ns_[r.benchmark_name()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& ns() const { return ns_; }

 private:
  std::map<std::string, double> ns_;
};

std::string shown(double ns) {
  char b[32];
  if (ns >= 1e6) std::snprintf(b, sizeof b, "%.2f ms", ns / 1e6);
  else if (ns >= 1e3) std::snprintf(b, sizeof b, "%.2f us", ns / 1e3);
  else std::snprintf(b, sizeof b, "%.0f ns", ns);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collecting reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nfigure against its baseline (wall time a run; ratio = figure / baseline)\n");
  for (const auto& [figure, baseline] : kPairs) {
    auto f = reporter.ns().find(figure), b = reporter.ns().find(baseline);
    if (f == reporter.ns().end() || b == reporter.ns().end()) continue;
    std::printf("  %-34s %12s   %-28s %12s   %8.2f x\n", figure.c_str(), shown(f->second).c_str(), baseline.c_str(),
                shown(b->second).c_str(), f->second / b->second);
  }
  benchmark::Shutdown();
  return 0;
}
