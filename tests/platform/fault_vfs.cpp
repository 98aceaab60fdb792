// The fault-injecting SQLite file layer: counts I/O calls, strikes the armed fault, and models what a disk keeps.
#include "fault_vfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace er::test {

namespace {

// A change made to a file since its last sync; lost, or kept in part, by a power cut.
struct Pending {
  enum Kind { kWrite, kTruncate, kDelete } kind;
  sqlite3_int64 offset = 0;  // write position, or the size truncated to
  std::string data;
};

struct FileState {
  std::optional<std::string> synced;  // the content a disk holds for sure; none: the file would be gone
  std::vector<Pending> pending;
};

// Everything the layer knows; one per process, like the layer itself.
struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  std::map<std::string, FileState> files;
  long calls = 0;
  bool armed = false;
  long armAt = 0;
  // Armed on a call of a file instead of a count: the call, the file name's end, and how many are left.
  bool armedOnCall = false;
  IoCall armCall = IoCall::Open;
  std::string armSuffix;
  int armLeft = 0;
  FaultKind kind = FaultKind::IoError;
  bool persistent = false;
  bool struck = false;  // a transient fault strikes once
  long struckAt = 0;
  IoCall struckCall = IoCall::Open;
  bool dead = false;  // the power is off
};

State& S() {
  static State s;
  return s;
}

// The layer's file: its own header, then the default layer's file in the same allocation.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
  const char* path;  // SQLite keeps the name valid until the file is closed; null for temporary files
};

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot rewrite " + path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

enum class Verdict { Go, Fail, Full, Short };

Verdict Decide(IoCall call, const char* path);

// ER_FAULT_TRACE=1 prints every counted call: the way to see what a failing run did.
bool Tracing() {
  static const bool on = [] {
    const char* v = std::getenv("ER_FAULT_TRACE");
    return v && *v == '1';
  }();
  return on;
}

// Counts one call and says what happens to it.
Verdict Judge(IoCall call, const char* path = nullptr, sqlite3_int64 offset = 0, long amount = 0) {
  Verdict v = Decide(call, path);
  if (Tracing())
    std::fprintf(stderr, "fault-vfs %ld %s %s @%lld +%ld%s\n", S().calls, IoCallName(call), path ? path : "-",
                 static_cast<long long>(offset), amount, v == Verdict::Go ? "" : " FAULT");
  return v;
}

bool EndsWith(const char* path, const std::string& suffix) {
  if (!path) return false;
  size_t n = std::strlen(path);
  return n >= suffix.size() && std::memcmp(path + n - suffix.size(), suffix.data(), suffix.size()) == 0;
}

Verdict Decide(IoCall call, const char* path) {
  State& s = S();
  ++s.calls;
  if (s.dead) return Verdict::Fail;
  if (s.armedOnCall && call == s.armCall && EndsWith(path, s.armSuffix) && --s.armLeft == 0) {
    s.armedOnCall = false;
    s.armed = true;
    s.armAt = s.calls;
  }
  if (!s.armed || s.calls < s.armAt) return Verdict::Go;
  const bool writes = call == IoCall::Write;
  bool applies = true;
  switch (s.kind) {
    case FaultKind::DiskFull:
    case FaultKind::ShortWrite: applies = writes; break;
    case FaultKind::IoError: applies = s.persistent || s.calls == s.armAt; break;
    case FaultKind::PowerCut: applies = true; break;
  }
  if (!applies) return Verdict::Go;
  if (s.struck && !s.persistent && s.kind != FaultKind::PowerCut) return Verdict::Go;
  if (!s.struck) {
    s.struck = true;
    s.struckAt = s.calls;
    s.struckCall = call;
  }
  switch (s.kind) {
    case FaultKind::DiskFull: return Verdict::Full;
    case FaultKind::ShortWrite: return Verdict::Short;
    case FaultKind::IoError: return Verdict::Fail;
    case FaultKind::PowerCut: s.dead = true; return Verdict::Fail;
  }
  return Verdict::Fail;
}

void ApplyKept(std::optional<std::string>& content, const Pending& p, const std::function<bool(long long)>* keep);

FileState* Tracked(const FaultFile* f) {
  if (!f->path) return nullptr;
  auto it = S().files.find(f->path);
  return it == S().files.end() ? nullptr : &it->second;
}

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* file) {
  sqlite3_file* r = Real(file);
  return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}

int Read(sqlite3_file* file, void* buf, int amount, sqlite3_int64 offset) {
  if (Judge(IoCall::Read, reinterpret_cast<FaultFile*>(file)->path, offset, amount) != Verdict::Go)
    return SQLITE_IOERR_READ;
  sqlite3_file* r = Real(file);
  return r->pMethods->xRead(r, buf, amount, offset);
}

int Write(sqlite3_file* file, const void* buf, int amount, sqlite3_int64 offset) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  Verdict v = Judge(IoCall::Write, f->path, offset, amount);
  if (v == Verdict::Fail) return SQLITE_IOERR_WRITE;
  if (v == Verdict::Full) return SQLITE_FULL;
  int put = v == Verdict::Short ? amount / 2 : amount;
  if (FileState* st = Tracked(f))
    st->pending.push_back({Pending::kWrite, offset, std::string(static_cast<const char*>(buf), put)});
  int rc = put > 0 ? f->real->pMethods->xWrite(f->real, buf, put, offset) : SQLITE_OK;
  if (v == Verdict::Short) return SQLITE_FULL;
  return rc;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  if (Judge(IoCall::Truncate, f->path, size) != Verdict::Go) return SQLITE_IOERR_TRUNCATE;
  if (FileState* st = Tracked(f)) st->pending.push_back({Pending::kTruncate, size, {}});
  return f->real->pMethods->xTruncate(f->real, size);
}

// A sync makes the file's present content what the disk keeps. The real fsync is skipped: durability is
// modelled here, and the tests run thousands of syncs.
int Sync(sqlite3_file* file, int) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  if (Judge(IoCall::Sync, f->path) != Verdict::Go) return SQLITE_IOERR_FSYNC;
  if (FileState* st = Tracked(f)) {
    for (const Pending& p : st->pending) ApplyKept(st->synced, p, nullptr);
    st->pending.clear();
  }
  return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  if (Judge(IoCall::FileSize, reinterpret_cast<FaultFile*>(file)->path) != Verdict::Go) return SQLITE_IOERR_FSTAT;
  sqlite3_file* r = Real(file);
  return r->pMethods->xFileSize(r, size);
}

// Locks, controls and shared memory are not faulted: they pass to the default layer.
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: shared memory for the write-ahead log, but no memory-mapped reads, so every read is counted.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  State& s = S();
  auto* f = reinterpret_cast<FaultFile*>(file);
  f->base.pMethods = nullptr;
  f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(FaultFile));
  f->real->pMethods = nullptr;
  f->path = name;
  if (Judge(IoCall::Open, name) != Verdict::Go) return SQLITE_CANTOPEN;
  std::optional<std::string> before;
  if (name && !s.files.count(name)) before = ReadWhole(name);
  int rc = s.real->xOpen(s.real, name, f->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    if (f->real->pMethods) f->real->pMethods->xClose(f->real);
    f->real->pMethods = nullptr;
    return rc;
  }
  if (name) {
    auto [it, fresh] = s.files.try_emplace(name);
    // What was on disk before the layer saw it counts as synced; so does the name of a file created now
    // (the store syncs its folder), though nothing of its content until the file itself is synced.
    if (fresh) it->second.synced = before ? before : std::optional<std::string>("");
  }
  f->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  State& s = S();
  if (Judge(IoCall::Delete, name, syncDir) != Verdict::Go) return SQLITE_IOERR_DELETE;
  int rc = s.real->xDelete(s.real, name, syncDir);
  if (rc == SQLITE_OK) {
    auto [it, fresh] = s.files.try_emplace(name);
    if (fresh) it->second.synced.reset();  // never seen before: nothing of it to keep
    // Without a sync of the folder the removal itself may be undone by a cut.
    if (syncDir) {
      it->second.synced.reset();
      it->second.pending.clear();
    } else {
      it->second.pending.push_back({Pending::kDelete, 0, {}});
    }
  }
  return rc;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return S().real->xAccess(S().real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return S().real->xFullPathname(S().real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return S().real->xDlOpen(S().real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { S().real->xDlError(S().real, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return S().real->xDlSym(S().real, h, sym); }
void DlClose(sqlite3_vfs*, void* h) { S().real->xDlClose(S().real, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return S().real->xRandomness(S().real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return S().real->xSleep(S().real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return S().real->xCurrentTime(S().real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return S().real->xGetLastError(S().real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return S().real->xCurrentTimeInt64(S().real, out); }

using Keep = std::function<bool(long long offset)>;

// Applies one change to a file's content as the disk holds it; `keep` (none: all) picks what survives.
void ApplyKept(std::optional<std::string>& content, const Pending& p, const Keep* keep) {
  switch (p.kind) {
    case Pending::kDelete:
      if (!keep || (*keep)(-1)) content.reset();
      return;
    case Pending::kTruncate:
      if (keep && !(*keep)(-1)) return;
      if (!content) content.emplace();
      content->resize(static_cast<size_t>(p.offset), '\0');
      return;
    case Pending::kWrite: {
      // A disk writes whole sectors; each one of an unsynced write lands or not.
      constexpr sqlite3_int64 kSector = 512;
      for (sqlite3_int64 at = p.offset; at < p.offset + sqlite3_int64(p.data.size());) {
        sqlite3_int64 end =
            std::min<sqlite3_int64>((at / kSector + 1) * kSector, p.offset + sqlite3_int64(p.data.size()));
        if (!keep || (*keep)(at)) {
          if (!content) content.emplace();
          if (content->size() < size_t(end)) content->resize(size_t(end), '\0');
          std::memcpy(content->data() + at, p.data.data() + (at - p.offset), size_t(end - at));
        }
        at = end;
      }
      return;
    }
  }
}

}  // namespace

const char* IoCallName(IoCall call) {
  switch (call) {
    case IoCall::Open: return "open";
    case IoCall::Read: return "read";
    case IoCall::Write: return "write";
    case IoCall::Truncate: return "truncate";
    case IoCall::Sync: return "sync";
    case IoCall::FileSize: return "size";
    case IoCall::Delete: return "delete";
  }
  return "?";
}

const char* FaultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::DiskFull: return "disk full";
    case FaultKind::IoError: return "I/O error";
    case FaultKind::ShortWrite: return "short write";
    case FaultKind::PowerCut: return "power cut";
  }
  return "?";
}

FaultVfs& FaultVfs::Get() {
  static FaultVfs* layer = [] {
    State& s = S();
    s.real = sqlite3_vfs_find(nullptr);
    if (!s.real) throw std::runtime_error("SQLite has no default file layer");
    s.vfs.iVersion = 2;
    s.vfs.szOsFile = int(sizeof(FaultFile)) + s.real->szOsFile;
    s.vfs.mxPathname = s.real->mxPathname;
    s.vfs.zName = kName;
    s.vfs.xOpen = Open;
    s.vfs.xDelete = Delete;
    s.vfs.xAccess = Access;
    s.vfs.xFullPathname = FullPathname;
    s.vfs.xDlOpen = DlOpen;
    s.vfs.xDlError = DlError;
    s.vfs.xDlSym = DlSym;
    s.vfs.xDlClose = DlClose;
    s.vfs.xRandomness = Randomness;
    s.vfs.xSleep = Sleep;
    s.vfs.xCurrentTime = CurrentTime;
    s.vfs.xGetLastError = GetLastError;
    s.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    if (sqlite3_vfs_register(&s.vfs, 0) != SQLITE_OK) throw std::runtime_error("cannot register the fault layer");
    return new FaultVfs();
  }();
  return *layer;
}

void FaultVfs::Reset() {
  State& s = S();
  s.files.clear();
  s.calls = 0;
  s.dead = false;
  Disarm();
}

void FaultVfs::Arm(long n, FaultKind kind, bool persistent) {
  State& s = S();
  s.armed = true;
  s.armAt = n;
  s.kind = kind;
  s.persistent = persistent;
  s.struck = false;
  s.struckAt = 0;
  s.struckCall = IoCall::Open;
}

void FaultVfs::ArmAt(IoCall call, const std::string& fileSuffix, int nth, FaultKind kind, bool persistent) {
  Arm(0, kind, persistent);
  State& s = S();
  s.armed = false;
  s.armedOnCall = true;
  s.armCall = call;
  s.armSuffix = fileSuffix;
  s.armLeft = nth;
}

void FaultVfs::Disarm() {
  State& s = S();
  s.armed = false;
  s.armedOnCall = false;
  s.struck = false;
  s.struckAt = 0;
}

long FaultVfs::calls() const { return S().calls; }
bool FaultVfs::triggered() const { return S().struck; }
long FaultVfs::triggeredAt() const { return S().struckAt; }
IoCall FaultVfs::triggeredCall() const { return S().struckCall; }

void FaultVfs::RestoreAfterPowerCut(std::mt19937* rng) {
  if (!rng) return RestoreAfterPowerCut([](const std::string&, long long) { return false; });
  std::bernoulli_distribution coin(0.5);
  RestoreAfterPowerCut([&](const std::string&, long long) { return coin(*rng); });
}

void FaultVfs::RestoreAfterPowerCut(const std::function<bool(const std::string& file, long long offset)>& keep) {
  State& s = S();
  for (auto& [path, st] : s.files) {
    std::optional<std::string> content = st.synced;
    const std::string& file = path;
    Keep forFile = [&](long long offset) { return keep(file, offset); };
    for (const Pending& p : st.pending) ApplyKept(content, p, &forFile);
    if (content) WriteWhole(path, *content);
    else ::unlink(path.c_str());
    st.synced = content;
    st.pending.clear();
  }
  s.dead = false;
  Disarm();
}

}  // namespace er::test
