// What one durable flag save costs: the store's set() beside the bare write and fsync it rests on.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <stdlib.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "platform/prefs_store.h"

namespace {

// A scratch folder on the disk being measured: ER_BENCH_DIR if set, else the temporary folder.
class Scratch {
 public:
  Scratch() {
    const char* base = std::getenv("ER_BENCH_DIR");
    std::string pattern = (base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                          "eightrooms-bench-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  bool ok() const { return !path_.empty(); }
  std::string file(const char* name) const { return path_ + "/" + name; }

  // fsync costs nothing on a RAM disk; the label says which kind of disk the figures are from.
  std::string filesystem() const {
    struct statfs fs {};
    if (statfs(path_.c_str(), &fs) != 0) return "unknown fs";
    switch (fs.f_type) {
      case EXT4_SUPER_MAGIC: return "ext4";
      case TMPFS_MAGIC: return "tmpfs";
      case BTRFS_SUPER_MAGIC: return "btrfs";
      case XFS_SUPER_MAGIC: return "xfs";
      case OVERLAYFS_SUPER_MAGIC: return "overlay";
      default: {
        char hex[32];
        std::snprintf(hex, sizeof hex, "fs 0x%lx", static_cast<unsigned long>(fs.f_type));
        return hex;
      }
    }
  }

 private:
  std::string path_;
};

const std::string kFlag = "openChokeBox";

void BM_StoreSetFlag(benchmark::State& state) {
  Scratch dir;
  if (!dir.ok()) return state.SkipWithError("no scratch folder");
  er::SqlitePrefsStore store(dir.file("prefs.db"));
  // About as many flags as a game in progress holds, so the table is not trivially small.
  for (int i = 0; i < 200; ++i) store.set("isShowH" + std::to_string(i) + "_1", 1);
  int value = 0;
  for (auto _ : state) {
    value ^= 1;  // each save really changes the stored value
    if (!store.set(kFlag, value)) return state.SkipWithError("set() failed");
  }
  state.SetLabel(dir.filesystem());
}

void BM_WriteAndFsync(benchmark::State& state) {
  Scratch dir;
  if (!dir.ok()) return state.SkipWithError("no scratch folder");
  int fd = ::open(dir.file("flag.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return state.SkipWithError("cannot create the file");
  // The same bytes a save carries: the key and the four bytes of the value.
  std::string bytes = kFlag + std::string(4, '\0');
  int value = 0;
  for (auto _ : state) {
    value ^= 1;
    bytes.back() = static_cast<char>(value);
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
      ::close(fd);
      return state.SkipWithError("write or fsync failed");
    }
  }
  ::close(fd);
  state.SetLabel(dir.filesystem());
}

void BM_StoreGetFlag(benchmark::State& state) {
  Scratch dir;
  if (!dir.ok()) return state.SkipWithError("no scratch folder");
  er::SqlitePrefsStore store(dir.file("prefs.db"));
  for (int i = 0; i < 200; ++i) store.set("isShowH" + std::to_string(i) + "_1", 1);
  store.set(kFlag, 1);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(kFlag, 0));
}

// One flag saved by the store against the bare overwrite of a small record and its fsync, in pairs on the
// same disk in the same run, so that the noise of a shared machine falls on both alike. The store holds
// `keys` flags. The mean counts the log's checkpoints, which fall on one save in many; the median does not.
// The store is closed and opened again every kSession saves, as a player's sessions are: what a session
// leaves behind (a log to grow again, or one to overwrite) is part of the cost. The two writes take turns
// at going first, so neither always meets the disk just after the other's sync.
void BM_SaveAgainstBareFsync(benchmark::State& state) {
  constexpr int kSession = 200;
  Scratch dir;
  if (!dir.ok()) return state.SkipWithError("no scratch folder");
  {
    er::SqlitePrefsStore fill(dir.file("prefs.db"));
    fill.beginBatch();
    for (int i = 0; i < state.range(0); ++i) fill.set("isShowH" + std::to_string(i) + "_1", 1);
    if (!fill.endBatch()) return state.SkipWithError("filling the store failed");
  }
  auto store = std::make_unique<er::SqlitePrefsStore>(dir.file("prefs.db"));
  int fd = ::open(dir.file("flag.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return state.SkipWithError("cannot create the file");
  std::string bytes = kFlag + std::string(4, '\0');
  using Clock = std::chrono::steady_clock;
  std::vector<double> saved, bare;
  int value = 0;
  auto us = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
  };
  for (auto _ : state) {
    value ^= 1;
    bytes.back() = static_cast<char>(value);
    if (saved.size() % kSession == kSession - 1) {
      store.reset();
      store = std::make_unique<er::SqlitePrefsStore>(dir.file("prefs.db"));
    }
    const bool storeFirst = saved.size() % 2 == 0;
    for (int turn = 0; turn < 2; ++turn) {
      const auto t0 = Clock::now();
      if ((turn == 0) == storeFirst) {
        if (!store->set(kFlag, value)) return state.SkipWithError("set() failed");
        saved.push_back(us(t0, Clock::now()));
      } else {
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
          return state.SkipWithError("write or fsync failed");
        bare.push_back(us(t0, Clock::now()));
      }
    }
  }
  ::close(fd);
  if (saved.empty()) return;
  auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); };
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  state.counters["save_us"] = mean(saved);
  state.counters["bare_us"] = mean(bare);
  state.counters["ratio"] = mean(saved) / mean(bare);
  state.counters["ratio_median"] = median(saved) / median(bare);
  std::error_code ec;
  state.counters["wal_kB"] = double(std::filesystem::file_size(dir.file("prefs.db-wal"), ec)) / 1024;
  state.SetLabel(dir.filesystem() + ", goal: ratio <= 1.2 at every size");
}
BENCHMARK(BM_SaveAgainstBareFsync)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Real time: a save's cost is waiting for the disk, which CPU time does not count.
BENCHMARK(BM_StoreSetFlag)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WriteAndFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StoreGetFlag)->Unit(benchmark::kNanosecond);

}  // namespace
