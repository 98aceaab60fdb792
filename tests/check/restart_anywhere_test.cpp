// Restart anywhere: the walkthrough is killed at seeded instants (after a step, or frames into the sequence it
// started), the stage is started again on the saved flags, and the restored scene must show every tap target
// as the checker's model of the start-up says, in a progress state the soft-lock proof covered (from which
// the exit is proved to stay within reach).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "check/checker.h"
#include "check/progress_model.h"
#include "check/soft_lock.h"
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
    ResetProcess();  // the kill: nothing runs on the way out; the store keeps what was saved
    std::vector<std::string> errors;
    if (!Engine::get().loadSceneNow("Stage1Scene", &errors)) return errors;
    Engine::get().stepFor(3);  // the start-up and its fade
    std::vector<std::string> out;
    if (Engine::get().prefs().all() != before) out.push_back("starting the stage again changed the saved flags");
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
        out.push_back(path + (obj->activeInHierarchy() ? " is shown" : " is hidden") + " after the restart, the model says " +
                      (model->shown(vis, o) ? "shown" : "hidden"));
    }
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
    for (const std::string& w : wrong) ADD_FAILURE() << "killed after line " << at + 1 << " (" << lines[at] << ") and " << f << " frames: " << w;
    inSequence += f > 0;
  }
  // The walkthrough passes some sixty states; the kills must fall on many of them.
  EXPECT_GE(statesSeen.size(), std::min<size_t>(size_t(kills) / 2, 15)) << "the kills fell on too few progress states";
  std::printf("restart anywhere: %d kills (%d inside what a tap started), %zu progress states\n", kills, inSequence,
              statesSeen.size());
}

}  // namespace
}  // namespace er
