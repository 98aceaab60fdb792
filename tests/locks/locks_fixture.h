// Test fixture for the locks: the test stage with all 24 locks, how to solve each, and readers of the trace.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "locks/lock_judge.h"
#include "support/game_test.h"

namespace er::testing {

inline std::string LocksFixtureDir() { return std::string(ER_SOURCE_DIR) + "/tests/locks/fixtures"; }

// How the test stage's lock is solved: flags it needs, the view, the taps, and frames run after each tap.
struct Recipe {
  std::string lock;
  std::vector<std::string> flags;
  std::string view;
  std::vector<std::string> taps;
  int gapFrames = 0;
};

inline void PrintTo(const Recipe& r, std::ostream* os) { *os << r.lock; }

inline std::vector<std::string> Repeat(const std::string& prefix, const std::vector<int>& keys) {
  std::vector<std::string> out;
  for (int k : keys) out.push_back(prefix + std::to_string(k));
  return out;
}

// The answers of tests/locks/fixtures/scenes/LocksFixture.json.
inline const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> r = {
      {"ChokeBox", {}, "1_7", {"ChokeBox_A", "ChokeBox_B"}},
      {"HangaroShelf", {}, "5_19", {"HangaroShelf_A", "HangaroShelf_B"}},
      {"Palette", {"usePrepareKey"}, "1_12", {"Palette_A", "Palette_B"}},
      {"HoseShelf", {"openPalette"}, "7_7", {"HoseShelf_A", "HoseShelf_B"}},
      {"CleanLocker", {"openChokeBox"}, "3_7", {"CleanLocker_A", "CleanLocker_B"}},
      {"CalenderLock", {}, "7_4", {"CalenderLock_A", "CalenderLock_B"}},
      {"ClothLock", {}, "6_14", {"ClothLock_A", "ClothLock_B"}},
      {"ArtDesk", {}, "6_16", {"ArtDesk_A", "ArtDesk_B"}},
      {"JunkBox", {}, "8_7", {"JunkBox_A", "JunkBox_B"}},
      {"BulletinBoard", {"openJunkBox"}, "3_2", {"BulletinBoard_A", "BulletinBoard_B"}},
      {"PencilSharpener", {"openOutdoorUnit"}, "5_14", {"PencilSharpener_A", "PencilSharpener_B"}},
      {"PlasterStatueShelf", {}, "6_15", {"PlasterStatueShelf_A", "PlasterStatueShelf_B"}},
      {"ShowCase", {"openPlasterStatueShelf"}, "4_19", {"ShowCase_A", "ShowCase_B", "ShowCase_Button"}},
      {"KeyBox", {"useHangaro"}, "2_10", {"KeyBox_A", "KeyBox_B", "KeyBox_Button"}},
      {"HeartDrawer", {"usePencilKezuri"}, "1_3", Repeat("HeartDrawer_", {1, 2, 1, 1, 2, 2, 1}), 12},
      {"GardeningToolShelf",
       {"checkHoseSide"},
       "5_15",
       Repeat("GardeningToolShelf_", {1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2}),
       12},
      {"SpongeShelf", {"useFertilizer"}, "5_16", Repeat("SpongeShelf_", {2, 1, 2, 1, 1}), 12},
      {"PaintBucketLock", {"useSponge"}, "7_12", Repeat("PaintBucketLock_", {1, 2, 2, 1, 2, 1}), 12},
      {"BalconyDoor", {"useJougi"}, "2_11", Repeat("BalconyDoor_", {2, 2, 1, 1, 2, 1, 2, 1}), 9},
      {"WhitePaperShelf", {"openShowCase"}, "6_13", Repeat("WhitePaperShelf_", {1, 2, 3, 3, 2, 1})},
      {"OutdoorUnit", {"resetAircon", "openBulletinBoard"}, "2_12", Repeat("OutdoorUnit_", {3, 1, 2, 2}), 9},
      {"Altar", {"usePrepareKey"}, "6_5", {"Altar_Book1", "Altar_Book2"}},
      {"AltarBack", {"openStatueArrowShelf"}, "6_9", {"AltarBack_Motif1", "AltarBack_Motif4"}},
      {"StatueArrowShelf", {"useBattery"}, "7_14", Repeat("StatueArrowShelf_Face", {1, 2, 2, 3, 3, 4, 4, 5})},
  };
  return r;
}

inline const Recipe& RecipeOf(const std::string& lock) {
  for (const Recipe& r : Recipes())
    if (r.lock == lock) return r;
  throw std::runtime_error("no recipe for " + lock);
}

class LocksTest : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    GameTest::SetUp();
    LoadFixture();
  }

  // Loads the test stage and runs its first frame (the view controller starts on "1_1").
  void LoadFixture() {
    engine().setDataDir(LocksFixtureDir());
    LoadDataScene("LocksFixture");
    Step();
  }

  // Puts the player on a view; targets there take taps from the next frame on.
  void GoTo(const std::string& view) {
    ASSERT_TRUE(CameraManager::Instance()->ShowView(view, "goto"));
    Step();
  }
  void SetFlag(const std::string& key) { BoolSaveData::SetBool(key, true); }
  bool Saved(const std::string& key) { return prefs().get(key) == 1; }

  // Whether a tap reached its target (rather than being ignored).
  bool Tapped(const std::string& name) {
    Tap(name);
    auto taps = TraceTexts("tap");
    return !taps.empty() && taps.back() == name;
  }
  void TapAll(const std::vector<std::string>& names, int gapFrames = 0) {
    for (auto& n : names) {
      Tap(n);
      Step(gapFrames);
    }
  }
  void Solve(const Recipe& r) {
    for (auto& f : r.flags) SetFlag(f);
    GoTo(r.view);
    TapAll(r.taps, r.gapFrames);
  }

  bool Shown(const std::string& name) { return Find(name)->activeSelf(); }
  LockJudge* JudgeOf(const std::string& lock) { return Find(lock)->GetComponent<LockJudge>(); }

  // Sound requests from `since` on, as (time, name) with the "silent" mark dropped (the test stage has no clips).
  std::vector<std::pair<double, std::string>> SoundsSince(double since) const {
    std::vector<std::pair<double, std::string>> out;
    for (auto& e : Engine::get().trace().events()) {
      if (e.kind != "se" || e.time < since - 1e-9) continue;
      std::string name = e.text;
      if (auto p = name.find(" silent"); p != std::string::npos) name.resize(p);
      out.emplace_back(e.time, name);
    }
    return out;
  }
  std::vector<std::string> SoundNamesSince(double since) const {
    std::vector<std::string> out;
    for (auto& [t, n] : SoundsSince(since)) out.push_back(n);
    return out;
  }
  std::vector<std::pair<double, std::string>> EventsSince(const std::string& kind, double since) const {
    std::vector<std::pair<double, std::string>> out;
    for (auto& e : Engine::get().trace().events())
      if (e.kind == kind && e.time >= since - 1e-9) out.emplace_back(e.time, e.text);
    return out;
  }
  int Count(const std::string& kind, const std::string& text) const {
    int n = 0;
    for (auto& e : Engine::get().trace().events()) n += e.kind == kind && e.text == text;
    return n;
  }
  // Runs frames until the gate is clear (at most `limit` seconds); the time of that frame, or -1.
  double StepUntilGateClear(double limit = 15) {
    for (int i = 0; i < int(limit * 60); ++i) {
      Step();
      if (!ControlTapObject::onGoingEvent) return engine().time();
    }
    return -1;
  }
  // Runs the opening to its end and one frame more, after which the view's targets take taps again.
  void FinishOpening() {
    ASSERT_GT(StepUntilGateClear(), 0) << "the opening did not end";
    Step();
  }
};

}  // namespace er::testing
