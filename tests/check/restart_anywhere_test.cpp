// Restart anywhere: the walkthrough is killed at seeded instants (after a step, or frames into the sequence it
// started) and just before every single save it makes, the stage is started again on the saved flags, and
// the restored scene must show every tap target as the checker's model of the start-up says, in a progress
// state the soft-lock proof covered (from which the exit is proved to stay within reach). A kill before a
// save is tried twice: on what the store had committed (the saves of a frame land together), and on what a
// store written one save at a time would hold, which the stage start-up must mend into the state before or
// after the tap that was cut.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "check/checker.h"
#include "check/progress_model.h"
#include "check/soft_lock.h"
#include "core/game_notice.h"
#include "platform/engine.h"
#include "platform/process_state.h"
#include "sim/simulator.h"

namespace er {
namespace {

const std::string kData = std::string(ER_SOURCE_DIR) + "/data";

class RestartAnywhere : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(kData + "/walkthrough.sim");
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_GT(lines.size(), 100u) << "no walkthrough in " << kData;
    std::ifstream s(kData + "/scenes/Stage1Scene.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(s)), std::istreambuf_iterator<char>());
    std::string why;
    scene = check::SceneModel::parse(text, "Stage1Scene.json", why);
    ASSERT_TRUE(scene) << why;
    check::Report r;
    model.emplace(check::ProgressModel::build(*scene, check::CodeFacts::game(), r));
    std::vector<check::Progress> states;
    check::ProveNoSoftLock(*model, r, 2'000'000, &states);
    ASSERT_TRUE(r.clean()) << r.text();
    for (const check::Progress& p : states) proved.insert(p.to_string());
    // The stage part of the walkthrough: from the line that enters the stage to the one that leaves it.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == "expect scene Stage1Scene" && !stageFrom) stageFrom = i + 1;
      if (lines[i] == "expect scene EndingScene") stageTo = i - 1;
    }
    ASSERT_LT(stageFrom, stageTo);
  }
  void TearDown() override { ResetProcess(); }

  // Starts the stage again on these saved flags, as a player continuing after a kill, and compares the
  // restored scene with the model; `mended` receives the flags as the start-up left them.
  std::vector<std::string> Restart(const std::map<std::string, int>& saved, std::map<std::string, int>& mended) {
    ResetProcess();
    auto store = std::make_unique<MemoryPrefsStore>();
    for (auto& [k, v] : saved) store->set(k, v);
    Engine::get().setPrefs(std::move(store));
    std::vector<std::string> errors;
    if (!Engine::get().loadSceneNow("Stage1Scene", &errors)) return errors;
    Engine::get().stepFor(3);  // the start-up and its fade
    mended = Engine::get().prefs().all();
    return Compare();
  }

  // What the restarted scene shows against what the model says for the flags it holds.
  std::vector<std::string> Compare() const {
    std::vector<std::string> out;
    const check::Progress p = Saved();
    if (!proved.count(p.to_string())) out.push_back("the saved flags are a state the soft-lock proof never met");
    const std::vector<char> vis = model->restoredVisibility(p);
    for (int o : model->watchedTargets()) {
      const std::string& path = scene->object(o).path;
      SceneObject* obj = Engine::get().find(path);
      if (!obj) {
        out.push_back(path + " is not in the restarted scene");
        continue;
      }
      if (obj->activeInHierarchy() != model->shown(vis, o))
        out.push_back(path + (obj->activeInHierarchy() ? " is shown" : " is hidden") +
                      " after the restart, the model says " + (model->shown(vis, o) ? "shown" : "hidden"));
    }
    return out;
  }

  // The model's view of a set of flags.
  check::Progress ProgressOf(const std::map<std::string, int>& flags) const {
    check::Progress p;
    for (size_t k = 0; k < model->keys().size(); ++k) {
      auto it = flags.find(model->keys()[k]);
      if (it != flags.end() && it->second == 1) p.set(k);
    }
    return p;
  }

  // The progress state the store holds, in the model's keys.
  check::Progress Saved() const {
    check::Progress p;
    auto& prefs = Engine::get().prefs();
    for (size_t k = 0; k < model->keys().size(); ++k)
      if (prefs.GetInt(model->keys()[k], 0) == 1) p.set(k);
    return p;
  }

  // Plays the walkthrough to line `last`, then `frames` more, kills the game and starts the stage again;
  // returns what disagrees with the model (empty when nothing does).
  std::vector<std::string> KillAt(size_t last, int frames) {
    SimOptions o;
    o.dataDir = kData;
    o.echoTrace = false;
    Simulator sim(o);
    Engine::get().trace().setKeep(false);
    for (size_t i = 0; i <= last; ++i) {
      std::string msg;
      if (sim.run(lines[i], msg) != Simulator::Result::Ok) return {"line " + std::to_string(i + 1) + ": " + msg};
    }
    for (int f = 0; f < frames; ++f) Engine::get().step();
    const std::map<std::string, int> before = Engine::get().prefs().all();
    std::map<std::string, int> after;
    std::vector<std::string> out = Restart(before, after);
    if (after != before) out.insert(out.begin(), "starting the stage again changed the saved flags");
    return out;
  }

  std::vector<std::string> lines;
  std::optional<check::SceneModel> scene;
  std::optional<check::ProgressModel> model;
  std::set<std::string> proved;  // the proof's states, as bit strings
  size_t stageFrom = 0, stageTo = 0;
};

TEST_F(RestartAnywhere, AKillAtAnyInstantComesBackAsTheFlagsSay) {
  // Seeded instants across the stage: after a tap, and up to six seconds into what it started.
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<size_t> line(stageFrom, stageTo);
  std::uniform_int_distribution<int> frames(0, 360);
  const int kills = std::getenv("ER_RESTART_KILLS") ? std::atoi(std::getenv("ER_RESTART_KILLS")) : 24;
  int inSequence = 0;
  std::set<std::string> statesSeen;
  for (int k = 0; k < kills; ++k) {
    size_t at = line(rng);
    while (at < stageTo && lines[at].rfind("tap ", 0) != 0) ++at;  // a tap is where a step starts
    const int f = frames(rng);
    const std::vector<std::string> wrong = KillAt(at, f);
    statesSeen.insert(Saved().to_string());
    for (const std::string& w : wrong)
      ADD_FAILURE() << "killed after line " << at + 1 << " (" << lines[at] << ") and " << f << " frames: " << w;
    inSequence += f > 0;
  }
  // The walkthrough passes some sixty states; the kills must fall on many of them.
  EXPECT_GE(statesSeen.size(), std::min<size_t>(size_t(kills) / 2, 15)) << "the kills fell on too few progress states";
  std::printf("restart anywhere: %d kills (%d inside what a tap started), %zu progress states\n", kills, inSequence,
              statesSeen.size());
}

// The store of the walkthrough, noting before every save what a kill at that instant would leave.
class CutRecorder : public MemoryPrefsStore {
 public:
  struct Cut {
    std::map<std::string, int> committed;  // on the disk of the game as it is: the frames before
    std::map<std::string, int> oneByOne;   // on the disk of a store that commits each save by itself
    size_t frame;                          // the frame (batch) the save belongs to
    size_t line;                           // the walkthrough line being played
  };
  std::vector<Cut> cuts;
  std::vector<std::map<std::string, int>> frameEnds;  // committed after each frame
  size_t line = 0;
  bool recording = false;

  bool set(const std::string& key, int value) override {
    note();
    oneByOne_[key] = value;
    return MemoryPrefsStore::set(key, value);
  }
  bool deleteAll() override {
    note();
    oneByOne_.clear();
    return MemoryPrefsStore::deleteAll();
  }
  void beginBatch() override {
    ++depth_;
    MemoryPrefsStore::beginBatch();
  }
  bool endBatch() override {
    const bool ok = MemoryPrefsStore::endBatch();
    if (--depth_ == 0) frameEnds.push_back(committed());
    return ok;
  }

 private:
  void note() {
    if (recording) cuts.push_back({committed(), oneByOne_, frameEnds.size(), line});
  }
  std::map<std::string, int> oneByOne_;
  int depth_ = 0;
};

TEST_F(RestartAnywhere, AKillBeforeAnySaveLeavesAWholeStepAndAnOlderStoreIsMended) {
  SimOptions o;
  o.dataDir = kData;
  o.echoTrace = false;
  Simulator sim(o);
  Engine::get().trace().setKeep(false);
  auto owned = std::make_unique<CutRecorder>();
  CutRecorder* rec = owned.get();
  Engine::get().setPrefs(std::move(owned));
  for (size_t i = 0; i <= stageTo; ++i) {
    rec->line = i;
    rec->recording = i >= stageFrom;
    std::string msg;
    ASSERT_EQ(sim.run(lines[i], msg), Simulator::Result::Ok) << "line " << i + 1 << ": " << msg;
  }
  const std::vector<CutRecorder::Cut> cuts = rec->cuts;
  const std::vector<std::map<std::string, int>> frameEnds = rec->frameEnds;
  ASSERT_GT(cuts.size(), 100u) << "the walkthrough's stage should make well over a hundred saves";

  int kills = 0, lost = 0, unfinishable = 0, mendedCuts = 0;
  long checked = 0;
  std::set<std::string> restartedOn;
  for (const CutRecorder::Cut& c : cuts) {
    const std::string where = "killed before a save at line " + std::to_string(c.line + 1) + " (" + lines[c.line] + ")";
    // The game as it is: the frame in flight is lost whole, everything committed before stays.
    const std::string committedKey = ProgressOf(c.committed).to_string() + std::to_string(c.committed.size());
    if (restartedOn.insert(committedKey).second) {
      std::map<std::string, int> after;
      std::vector<std::string> wrong = Restart(c.committed, after);
      ++kills;
      if (after != c.committed) wrong.push_back("starting the stage again changed the saved flags");
      for (auto& [k, v] : c.committed) {
        ++checked;
        auto it = after.find(k);
        if (it == after.end() || it->second != v) {
          ++lost;
          wrong.push_back("the acknowledged save " + k + "=" + std::to_string(v) + " is gone");
        }
      }
      unfinishable += !proved.count(ProgressOf(after).to_string());
      for (const std::string& w : wrong) ADD_FAILURE() << where << ", committed store: " << w;
    }
    // A store written one save at a time by an older build: the start-up mends it into the state before
    // the cut tap or the state after it, never anything else.
    std::map<std::string, int> mended;
    std::vector<std::string> wrong = Restart(c.oneByOne, mended);
    ++kills;
    mendedCuts += mended != c.oneByOne;
    const check::Progress got = ProgressOf(mended);
    const check::Progress before = ProgressOf(c.committed);
    const check::Progress after = ProgressOf(c.frame < frameEnds.size() ? frameEnds[c.frame] : c.oneByOne);
    if (got != before && got != after)
      wrong.push_back("the mended flags are neither the state before the tap nor after it");
    unfinishable += !proved.count(got.to_string());
    for (const std::string& w : wrong) ADD_FAILURE() << where << ", store saved one by one: " << w;
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(unfinishable, 0);
  EXPECT_GT(mendedCuts, 0) << "no cut split a tap, so the mending was never tried";
  std::printf(
      "restart at every save: %zu cut points, %d kills, %ld acknowledged saves checked, %d lost, "
      "%d older stores mended, %d unfinishable\n",
      cuts.size(), kills, checked, lost, mendedCuts, unfinishable);
}

TEST_F(RestartAnywhere, TheWholeGameIsPlayableWhileNothingCanBeSaved) {
  // A full disk from the first tap on: every save is kept for the session, the player is told once and
  // closes the notice, and the walkthrough reaches the ending exactly as with a working disk.
  SimOptions o;
  o.dataDir = kData;
  o.echoTrace = false;
  Simulator sim(o);
  Engine::get().trace().setKeep(false);
  auto owned = std::make_unique<MemoryPrefsStore>();
  MemoryPrefsStore* store = owned.get();
  store->refuseWrites(StoreHealth::Reason::DiskFull);
  Engine::get().setPrefs(std::move(owned));
  int notices = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string msg;
    ASSERT_EQ(sim.run(lines[i], msg), Simulator::Result::Ok) << "line " << i + 1 << " (" << lines[i] << "): " << msg;
    if (GameNotice* n = GameNotice::Instance(); n && n->showing()) {
      EXPECT_EQ(n->shownKey(), "StoreCannotSave");
      ++notices;
      ASSERT_EQ(sim.run("tap NoticeOkButton", msg), Simulator::Result::Ok) << msg;
    }
  }
  EXPECT_EQ(Engine::get().sceneName(), "EndingScene");
  EXPECT_EQ(notices, 1) << "the player is told once";
  EXPECT_TRUE(store->committed().empty());
  EXPECT_EQ(store->all().at("isClearedStage1"), 1);
  EXPECT_TRUE(store->hasUnsaved());
}

}  // namespace
}  // namespace er
