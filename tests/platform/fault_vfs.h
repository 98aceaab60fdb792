// A file layer under SQLite that fails chosen I/O calls and cuts the power, in the manner of SQLite's crash tests.
#pragma once

#include <functional>
#include <random>
#include <string>

namespace er::test {

// The calls the layer counts; each one is an instant at which a fault can strike.
enum class IoCall { Open, Read, Write, Truncate, Sync, FileSize, Delete };
const char* IoCallName(IoCall call);

enum class FaultKind {
  DiskFull,    // from the instant on, the first write (every write, when persistent) fails with SQLITE_FULL
  IoError,     // the call at the instant (and, when persistent, every later call) fails with its I/O error
  ShortWrite,  // the first write from the instant on puts half its bytes in the file, then reports SQLITE_FULL
  PowerCut,    // the machine stops at the instant: that call and every later one fail and change nothing
};
const char* FaultKindName(FaultKind kind);

// Wraps SQLite's default file layer under the name kName. Writes reach the real files at once (so other code
// reading them sees what SQLite wrote), while the layer remembers what a disk would still hold after a power
// cut: each file's content at its last sync, and the writes made since.
class FaultVfs {
 public:
  static constexpr const char* kName = "eightrooms-faults";
  // Registers the layer on first use.
  static FaultVfs& Get();

  // Disarms, zeroes the count and forgets every file; files on disk now count as synced.
  void Reset();
  // The fault strikes at the nth counted call after the last Reset (1-based).
  void Arm(long n, FaultKind kind, bool persistent);
  // The fault strikes at the nth call (1-based) of this kind on a file whose name ends in `fileSuffix`.
  void ArmAt(IoCall call, const std::string& fileSuffix, int nth, FaultKind kind, bool persistent);
  void Disarm();

  long calls() const;
  bool triggered() const;
  // The count and the call at which the fault first struck (0 and Open when it has not).
  long triggeredAt() const;
  IoCall triggeredCall() const;

  // After a power cut, once every connection is closed: puts every file back as the disk holds it after the
  // cut. Without `rng` every write made since a file's last sync is lost; with it, each such write (sector by
  // sector), truncation and removal survives or not at random. Disarms and makes the result the synced state.
  void RestoreAfterPowerCut(std::mt19937* rng = nullptr);
  // The same with a chosen survivor: `keep(file, offset)` says whether the unsynced sector of `file` at
  // `offset` (or its truncation or removal, at offset -1) reached the disk.
  void RestoreAfterPowerCut(const std::function<bool(const std::string& file, long long offset)>& keep);

 private:
  FaultVfs() = default;
};

}  // namespace er::test
