// The stores under faults: each I/O call of a save sequence fails in turn, and the power is cut at every instant.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fault_vfs.h"
#include "naive_prefs_store.h"
#include "platform/prefs_store.h"
#include "temp_folder.h"

namespace er {
namespace {

using test::FaultKind;
using test::FaultVfs;

struct Op {
  enum Kind { kSet, kDeleteAll } kind;
  std::string key;
  int value = 0;
};
Op Set(std::string key, int value) { return {Op::kSet, std::move(key), value}; }
const Op kDeleteAll{Op::kDeleteAll, "", 0};

// A save sequence of the game, from a given saved state.
struct Scenario {
  std::string name;
  std::map<std::string, int> before;  // empty: no file yet
  std::vector<Op> ops;
  bool oneBatch = false;  // the ops are one tap's saves, committed together
};

std::map<std::string, int> GameInProgress() {
  std::map<std::string, int> m = {{"isInitializeOnce", 1}, {"isGoingOnGame", 1},   {"isFirstGame", 1},
                                  {"openChokeBox", 1},     {"openCleanLocker", 1}, {"getHouki", 1},
                                  {"hasHouki", 1},         {"resetAircon", 0}};
  for (int i = 1; i <= 30; ++i) m["isShowH" + std::to_string(i) + "_1"] = 1;
  return m;
}

const Scenario kScenarios[] = {
    {"FirstStart", {}, {Set("isInitializeOnce", 1), Set("isGoingOnGame", 1), Set("isFirstGame", 1)}},
    {"UseAndGet",
     GameInProgress(),
     {Set("getJougi", 1), Set("hasJougi", 1), Set("hasHouki", 0), Set("useHouki", 1), Set("resetAircon", 1)}},
    {"NewGame",
     GameInProgress(),
     {kDeleteAll, Set("isInitializeOnce", 1), Set("isGoingOnGame", 1), Set("isFirstGame", 1)}},
    // As the game makes them now: one frame's saves in one batch, which must land whole or not at all.
    {"UseAndGetInOneTap",
     GameInProgress(),
     {Set("useHouki", 1), Set("getJougi", 1), Set("hasJougi", 1), Set("hasHouki", 0)},
     true},
    {"NewGameInOneTap",
     GameInProgress(),
     {kDeleteAll, Set("isInitializeOnce", 1), Set("isGoingOnGame", 1), Set("isFirstGame", 1)},
     true},
};

// How the faults strike during the sequence. Every plan but the power cuts runs twice: with the files as
// the faulty run left them, and with every write it did not sync lost to a cut right after it.
struct Plan {
  std::string name;
  FaultKind kind;
  bool persistent;
  int randomCuts;  // power cuts: 0 loses every unsynced write; n > 0 keeps random parts of them, n seeds
};

const Plan kPlans[] = {
    {"DiskFull", FaultKind::DiskFull, true, 0},
    {"DiskFullOnce", FaultKind::DiskFull, false, 0},
    {"IoError", FaultKind::IoError, false, 0},
    {"IoErrorPersistent", FaultKind::IoError, true, 0},
    {"ShortWrite", FaultKind::ShortWrite, false, 0},
    {"PowerCut", FaultKind::PowerCut, true, 0},
    {"PowerCutKeepingSomeWrites", FaultKind::PowerCut, true, 3},
};

void PrintTo(const Plan& p, std::ostream* os) { *os << p.name; }

struct StoreKind {
  std::string name;
  // Opens the store at path, through the fault layer when `faulty`.
  std::function<std::unique_ptr<PrefsStore>(const std::string&, bool faulty)> open;
  // Why a store did not open cleanly; "" when it did.
  std::function<std::string(PrefsStore&)> openProblem;
  // Whether the store set the player's file aside as unreadable.
  std::function<bool(PrefsStore&)> setAside;
};

const StoreKind kSqlite{"Sqlite",
                        [](const std::string& p, bool faulty) -> std::unique_ptr<PrefsStore> {
                          if (faulty) return std::make_unique<SqlitePrefsStore>(p, FaultVfs::kName);
                          return std::make_unique<SqlitePrefsStore>(p);
                        },
                        [](PrefsStore& s) -> std::string {
                          auto& q = static_cast<SqlitePrefsStore&>(s);
                          if (!q.ok()) return "it does not open";
                          if (!q.movedAside().empty()) return "it was set aside as unreadable";
                          return "";
                        },
                        [](PrefsStore& s) { return !static_cast<SqlitePrefsStore&>(s).movedAside().empty(); }};

const StoreKind kNaive{"Naive",
                       [](const std::string& p, bool faulty) -> std::unique_ptr<PrefsStore> {
                         return std::make_unique<test::NaivePrefsStore>(p, faulty ? FaultVfs::kName : nullptr);
                       },
                       [](PrefsStore&) { return std::string(); }, [](PrefsStore&) { return false; }};

std::string Show(const std::optional<int>& v) { return v ? std::to_string(*v) : "absent"; }

struct Outcome {
  long calls = 0;
  bool struck = false;
  test::IoCall struckCall = test::IoCall::Open;
  std::vector<std::string> findings;
};

// Runs the sequence once with the fault at call n (0: none), then reopens the store and checks what it holds.
// The setup and the check go through the layer too, unarmed: it skips the real fsync, which keeps the
// thousands of runs fast.
Outcome RunOnce(const StoreKind& kind, const Scenario& sc, const Plan& plan, bool cutAfter, long n, std::mt19937* rng,
                const test::TempFolder& dir) {
  namespace fs = std::filesystem;
  const std::string path = dir.file("prefs.db");
  for (auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
  FaultVfs& vfs = FaultVfs::Get();
  vfs.Reset();
  if (!sc.before.empty()) {
    auto s = kind.open(path, true);
    for (auto& [k, v] : sc.before) s->set(k, v);
  }

  vfs.Reset();
  if (n > 0) vfs.Arm(n, plan.kind, plan.persistent);
  std::vector<bool> acked(sc.ops.size()), afterStrike(sc.ops.size()), duringStrike(sc.ops.size());
  bool setAside = false;
  {
    auto store = kind.open(path, true);
    if (sc.oneBatch) store->beginBatch();
    for (size_t i = 0; i < sc.ops.size(); ++i) {
      afterStrike[i] = vfs.triggered();
      const Op& op = sc.ops[i];
      acked[i] = op.kind == Op::kSet ? store->set(op.key, op.value) : store->deleteAll();
      duringStrike[i] = !afterStrike[i] && vfs.triggered();
    }
    if (sc.oneBatch) {
      const bool landed = store->endBatch();
      acked.assign(sc.ops.size(), landed);
    }
    setAside = kind.setAside(*store);
  }
  Outcome out;
  out.calls = vfs.calls();
  out.struck = vfs.triggered();
  out.struckCall = vfs.triggeredCall();
  if (plan.kind == FaultKind::PowerCut) vfs.RestoreAfterPowerCut(rng);
  else if (cutAfter) vfs.RestoreAfterPowerCut(nullptr);
  vfs.Reset();

  auto where = [&] {
    return kind.name + ", " + sc.name + ", " + plan.name + (cutAfter ? " then a cut" : "") + " at call " +
           std::to_string(n) + (out.struck ? std::string(" (") + test::IoCallName(out.struckCall) + ")" : "") + ": ";
  };
  if (setAside) out.findings.push_back(where() + "the store set the player's file aside");
  auto reopened = kind.open(path, true);
  if (std::string why = kind.openProblem(*reopened); !why.empty()) {
    out.findings.push_back(where() + "the store does not reopen: " + why);
    return out;
  }

  // Per key: the value after its last acknowledged step, or that of any later step that may have landed.
  std::set<std::string> keys;
  for (auto& [k, v] : sc.before) keys.insert(k);
  for (auto& op : sc.ops)
    if (op.kind == Op::kSet) keys.insert(op.key);
  const std::map<std::string, int> held = reopened->all();
  for (auto& [k, v] : held)
    if (!keys.count(k)) out.findings.push_back(where() + "holds " + k + " that was never saved");
  for (const std::string& k : keys) {
    std::optional<int> sure;
    if (auto it = sc.before.find(k); it != sc.before.end()) sure = it->second;
    std::vector<std::optional<int>> allowed;
    for (size_t i = 0; i < sc.ops.size(); ++i) {
      const Op& op = sc.ops[i];
      if (op.kind == Op::kSet && op.key != k) continue;
      std::optional<int> v = op.kind == Op::kSet ? std::optional<int>(op.value) : std::nullopt;
      if (acked[i]) {
        sure = v;
        allowed.clear();
      } else {
        allowed.push_back(v);
      }
    }
    allowed.push_back(sure);
    std::optional<int> got;
    if (auto it = held.find(k); it != held.end()) got = it->second;
    bool fine = false;
    for (auto& a : allowed) fine = fine || a == got;
    if (!fine)
      out.findings.push_back(where() + k + " is " + Show(got) + ", but its last acknowledged value is " + Show(sure));
  }

  // One tap's batch is all or nothing: the store holds the state before it or the state after it.
  if (sc.oneBatch) {
    std::map<std::string, int> after = sc.before;
    for (const Op& op : sc.ops) {
      if (op.kind == Op::kDeleteAll) after.clear();
      else after[op.key] = op.value;
    }
    if (held != sc.before && held != after) out.findings.push_back(where() + "holds part of one tap's batch");
  }

  // An acknowledged step that a cut could undo is checked above (the cut variant); a passing fault must
  // pass: the step after the one it struck works again.
  if (plan.kind != FaultKind::PowerCut && !plan.persistent) {
    for (size_t i = 1; i < sc.ops.size(); ++i)
      if (afterStrike[i] && !afterStrike[i - 1] && !acked[i])
        out.findings.push_back(where() + "step " + std::to_string(i + 1) + " failed after the fault had passed");
  }
  return out;
}

struct Sweep {
  long runs = 0, strikes = 0;
  std::map<std::string, long> struckBy;
  std::vector<std::string> findings;
};

// Every instant of the sequence in turn: a dry run counts the calls, then the fault strikes at each.
Sweep SweepAll(const StoreKind& kind, const Scenario& sc, const Plan& plan) {
  test::TempFolder dir;
  Sweep sw;
  // The store reports each failed write on standard error: thousands of lines that say what is expected.
  ::testing::internal::CaptureStderr();
  const long total = RunOnce(kind, sc, plan, false, 0, nullptr, dir).calls;
  const int seeds = plan.randomCuts > 0 ? plan.randomCuts : 1;
  const int variants = plan.kind == FaultKind::PowerCut ? 1 : 2;
  for (int run = 0; run < seeds * variants; ++run) {
    std::mt19937 rng(1000u + unsigned(run));
    for (long n = 1; n <= total; ++n) {
      Outcome o = RunOnce(kind, sc, plan, run % variants == 1, n, plan.randomCuts > 0 ? &rng : nullptr, dir);
      ++sw.runs;
      if (o.struck) {
        ++sw.strikes;
        ++sw.struckBy[test::IoCallName(o.struckCall)];
      }
      sw.findings.insert(sw.findings.end(), o.findings.begin(), o.findings.end());
    }
  }
  ::testing::internal::GetCapturedStderr();
  return sw;
}

std::string Summary(const Sweep& sw) {
  std::string s = std::to_string(sw.runs) + " runs, " + std::to_string(sw.strikes) + " faults struck (";
  bool first = true;
  for (auto& [k, v] : sw.struckBy) {
    s += (first ? "" : ", ") + k + " " + std::to_string(v);
    first = false;
  }
  return s + "), " + std::to_string(sw.findings.size()) + " findings";
}

class SqliteStoreUnderFaults : public ::testing::TestWithParam<Plan> {};

TEST_P(SqliteStoreUnderFaults, HoldsAtEveryInstantOfEverySequence) {
  const Plan& plan = GetParam();
  for (const Scenario& sc : kScenarios) {
    Sweep sw = SweepAll(kSqlite, sc, plan);
    std::printf("%s, %s: %s\n", plan.name.c_str(), sc.name.c_str(), Summary(sw).c_str());
    EXPECT_GT(sw.strikes, 10) << sc.name << ": the sweep hardly struck anything";
    for (size_t i = 0; i < sw.findings.size() && i < 20; ++i) ADD_FAILURE() << sw.findings[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, SqliteStoreUnderFaults, ::testing::ValuesIn(kPlans),
                         [](const ::testing::TestParamInfo<Plan>& i) { return i.param.name; });

// The harness is only worth something if it fails a store that deserves it.
struct NaiveCase {
  const char* plan;
  const char* expect;  // a piece of text some finding must contain
};

class HarnessCatchesNaiveStore : public ::testing::TestWithParam<NaiveCase> {};

TEST_P(HarnessCatchesNaiveStore, ReportsLostSaves) {
  const NaiveCase& c = GetParam();
  const Plan* plan = nullptr;
  for (const Plan& p : kPlans)
    if (p.name == c.plan) plan = &p;
  ASSERT_NE(plan, nullptr);
  Sweep sw = SweepAll(kNaive, kScenarios[1], *plan);
  std::printf("naive store, %s: %s\n", c.plan, Summary(sw).c_str());
  ASSERT_FALSE(sw.findings.empty()) << "the harness passed a store that truncates and rewrites in place";
  bool found = false;
  for (auto& f : sw.findings) found = found || f.find(c.expect) != std::string::npos;
  EXPECT_TRUE(found) << "no finding says '" << c.expect << "'; first: " << sw.findings[0];
}

INSTANTIATE_TEST_SUITE_P(Plans, HarnessCatchesNaiveStore,
                         ::testing::Values(NaiveCase{"DiskFull", "last acknowledged value is 1"},
                                           NaiveCase{"ShortWrite", "last acknowledged value"},
                                           NaiveCase{"IoError", "last acknowledged value"},
                                           NaiveCase{"PowerCutKeepingSomeWrites", "last acknowledged value"}),
                         [](const ::testing::TestParamInfo<NaiveCase>& i) { return std::string(i.param.plan); });

// The layer itself: it counts, strikes once or for good, and a cut loses exactly the unsynced writes.
TEST(FaultVfs, CutLosesUnsyncedWritesAndKeepsSyncedOnes) {
  test::TempFolder dir;
  const std::string path = dir.file("f");
  FaultVfs& vfs = FaultVfs::Get();
  vfs.Reset();
  {
    test::NaivePrefsStore s(path, FaultVfs::kName);
    ASSERT_TRUE(s.set("a", 1));
  }
  const long perSave = vfs.calls();
  vfs.Arm(vfs.calls() + 6, FaultKind::PowerCut, true);  // open, size, read, truncate, write: the sync is cut
  {
    test::NaivePrefsStore s(path, FaultVfs::kName);
    EXPECT_FALSE(s.set("b", 2));
    EXPECT_TRUE(vfs.triggered());
    EXPECT_EQ(vfs.triggeredCall(), test::IoCall::Sync);
  }
  EXPECT_EQ(test::ReadBytes(path), "a\t1\nb\t2\n") << "before the cut the unsynced bytes are in the file";
  vfs.RestoreAfterPowerCut();
  EXPECT_EQ(test::ReadBytes(path), "a\t1\n");
  EXPECT_GT(perSave, 2);
}

TEST(FaultVfs, TransientFaultStrikesOnceAndPersistentForGood) {
  test::TempFolder dir;
  FaultVfs& vfs = FaultVfs::Get();
  struct Row {
    bool persistent;
    std::vector<bool> acks;
  } rows[] = {{false, {false, true, true}}, {true, {false, false, false}}};
  for (const Row& r : rows) {
    vfs.Reset();
    test::NaivePrefsStore s(dir.file(r.persistent ? "p" : "t"), FaultVfs::kName);
    vfs.Arm(vfs.calls() + 2, FaultKind::DiskFull, r.persistent);  // the first save's write
    std::vector<bool> got;
    for (int i = 0; i < 3; ++i) got.push_back(s.set("k" + std::to_string(i), i));
    EXPECT_EQ(got, r.acks) << (r.persistent ? "persistent" : "transient");
  }
}

// ---- what the sweeps found, each pinned to the call that showed it ----

struct Regression {
  std::string name;
  std::map<std::string, int> before;
  std::vector<Op> ops;  // run with the fault armed; each is expected to be acknowledged
  test::IoCall call;
  std::string file;
  int nth;
  FaultKind kind;
  // After the run: keep the files (none), or cut with this choice of surviving unsynced sectors.
  std::function<bool(const std::string&, long long)> survives;
};

const auto kNothingSurvives = [](const std::string&, long long) { return false; };

// A game whose rows span several pages, so the integrity check reads pages that reading the version does not.
std::map<std::string, int> LongGame() {
  std::map<std::string, int> m = GameInProgress();
  for (int i = 1; i <= 400; ++i) m["isShowA" + std::to_string(i) + "_1_with_a_long_key_" + std::string(40, 'x')] = 1;
  return m;
}

const Regression kRegressions[] = {
    // The integrity check lists a page it could not read like damage; the file was set aside for it.
    {"ReadErrorInTheIntegrityCheckKeepsTheFile",
     LongGame(),
     {Set("getJougi", 1)},
     test::IoCall::Read,
     "prefs.db",
     4,
     FaultKind::IoError,
     nullptr},
    // A refused open was taken for a bad file.
    {"RefusedOpenKeepsTheFile",
     GameInProgress(),
     {Set("getJougi", 1)},
     test::IoCall::Open,
     "prefs.db",
     1,
     FaultKind::IoError,
     nullptr},
    // A store that failed to open never tried again, so the session's saves were all lost.
    {"FailedOpenIsRetriedAtTheNextSave",
     GameInProgress(),
     {Set("getJougi", 1), Set("hasJougi", 1)},
     test::IoCall::FileSize,
     "prefs.db",
     1,
     FaultKind::IoError,
     nullptr},
    // The journal of a new file's first write came back after a cut and rolled the file back to nothing.
    {"NewFileKeepsItsSavesThroughACut",
     {},
     {Set("isInitializeOnce", 1), Set("isGoingOnGame", 1)},
     test::IoCall::Sync,
     "prefs.db",
     3,
     FaultKind::PowerCut,
     kNothingSurvives},
    // A torn first page beside the journal that undoes it was rejected before SQLite could play it back.
    {"TornFirstPageOfANewFileIsUndone",
     {},
     {},
     test::IoCall::Sync,
     "prefs.db",
     1,
     FaultKind::PowerCut,
     [](const std::string& file, long long offset) { return !(file.ends_with("prefs.db") && offset == 0); }},
};

void PrintTo(const Regression& r, std::ostream* os) { *os << r.name; }

class SqliteStoreFaultRegression : public ::testing::TestWithParam<Regression> {};

TEST_P(SqliteStoreFaultRegression, KeepsThePlayersFile) {
  const Regression& r = GetParam();
  test::TempFolder dir;
  const std::string path = dir.file("prefs.db");
  FaultVfs& vfs = FaultVfs::Get();
  vfs.Reset();
  if (!r.before.empty()) {
    SqlitePrefsStore s(path, FaultVfs::kName);
    for (auto& [k, v] : r.before) ASSERT_TRUE(s.set(k, v));
  }
  vfs.Reset();
  vfs.ArmAt(r.call, r.file, r.nth, r.kind, false);
  std::map<std::string, int> expected = r.before;
  ::testing::internal::CaptureStderr();
  {
    SqlitePrefsStore store(path, FaultVfs::kName);
    for (const Op& op : r.ops) {
      EXPECT_TRUE(store.set(op.key, op.value)) << op.key;
      expected[op.key] = op.value;
    }
    EXPECT_EQ(store.movedAside(), "") << "the fault set the player's file aside";
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(vfs.triggered()) << "the fault never struck; the store's calls have changed";
  if (r.survives) vfs.RestoreAfterPowerCut(r.survives);
  vfs.Reset();
  SqlitePrefsStore reopened(path, FaultVfs::kName);
  EXPECT_TRUE(reopened.ok());
  EXPECT_EQ(reopened.movedAside(), "") << log;
  EXPECT_EQ(reopened.all(), expected) << log;
}

INSTANTIATE_TEST_SUITE_P(Found, SqliteStoreFaultRegression, ::testing::ValuesIn(kRegressions),
                         [](const ::testing::TestParamInfo<Regression>& i) { return i.param.name; });

}  // namespace
}  // namespace er
