// Every lock's opening to the frame, and every lock coming back open (and silent) after a restart mid-opening.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "locks_fixture.h"
#include "platform/process_state.h"
#include "platform/registry.h"

namespace er {
namespace {

using testing::LocksTest;
using testing::RecipeOf;
using Timed = std::vector<std::pair<double, std::string>>;

// Times from the frame the answer is found.
struct Opening {
  // Names the recipe to solve, the saved key ("open" plus this), the judge and the test case
  // itself, so it must match the lock's table name exactly and be unique here.
  std::string lock;
  Timed sounds;  // from the solving frame on: the solving tap's own sound, "CorrectSound", the opening's sounds
  // In time order, since the last entry is taken as the final view change; an empty list skips the
  // check of the UI at that moment.
  Timed views;
  // The first frame after the solve in which the ongoing-event flag reads false again.
  double gateCleared;
};

// Rows are compared entry by entry, so sounds and views stand in the order they occur. ChokeBox
// reads: tap sound at 0, CorrectSound half a second later, box sound at 2.3 s, gate free at 3.3 s.
const std::vector<Opening> kOpenings = {
    {"ChokeBox", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {}, 3.3},
    {"HangaroShelf", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen4Sound"}}, {}, 3.3},
    {"Palette", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen2Sound"}}, {}, 3.3},
    {"HoseShelf", {{0, "TapeSetSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {}, 3.3},
    {"CleanLocker", {{0, "NormalSwitch3Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen4Sound"}}, {}, 3.3},
    {"CalenderLock", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {1.0, "BoxOpen2Sound"}}, {}, 2.0},
    {"ClothLock", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {2.5, "BoxOpen5Sound"}}, {}, 3.5},
    {"ArtDesk", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen2Sound"}}, {}, 3.3},
    {"JunkBox",
     {{0, "NormalSwitch3Sound"}, {0.5, "CorrectSound"}, {2.3, "ObjectSetSound"}, {3.1, "BoxOpen2Sound"}},
     {},
     4.1},
    {"BulletinBoard", {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {3.3, "BoxOpen2Sound"}}, {}, 4.3},
    {"PencilSharpener",
     {{0, "NormalSwitchSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen2Sound"}, {3.3, "BoxOpenSound"}},
     {{1.5, "5_13"}},
     4.3},
    {"PlasterStatueShelf", {{0, "NormalSwitch2Sound"}, {0.5, "CorrectSound"}, {2.5, "BoxOpen2Sound"}}, {}, 3.5},
    {"ShowCase", {{0, "NormalSwitch3Sound"}, {0.5, "CorrectSound"}, {2.5, "KakejikuSound"}}, {{1.5, "4_14"}}, 3.5},
    // Judged at the end of the button's 0.15 s press; its click came before.
    {"KeyBox", {{0.5, "CorrectSound"}, {2.3, "BoxOpen4Sound"}}, {}, 3.3},
    {"HeartDrawer", {{0, "NormalSwitch2Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {}, 3.8},
    {"GardeningToolShelf", {{0, "NormalSwitch2Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {}, 3.8},
    {"SpongeShelf", {{0, "NormalSwitch2Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen2Sound"}}, {{1.5, "5_17"}}, 3.8},
    {"PaintBucketLock", {{0, "NormalSwitch2Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {}, 3.8},
    {"BalconyDoor", {{0, "NormalSwitch3Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {{3.6, "8_1"}}, 4.1},
    {"WhitePaperShelf", {{0, "NormalSwitch3Sound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {}, 3.8},
    {"OutdoorUnit",
     {{0, "NormalSwitch3Sound"},
      {0.5, "CorrectSound"},
      {4.1, "AirconOpenSound"},
      {5.1, "FadeOutSE"},
      {5.6, "AirconSound"},
      {8.6, "FadeOutSE"}},
     {{1.5, "2_13"}, {2.8, "2_14"}},
     9.6},
    {"Altar",
     {{0, "ObjectMoveSound"}, {0.5, "CorrectSound"}, {2.0, "KeyUseSound"}, {3.5, "BoxOpen2Sound"}},
     {{1.5, "6_7"}, {3.0, "6_3"}},
     4.5},
    {"AltarBack", {{0, "ObjectSetSound"}, {0.5, "CorrectSound"}, {2.3, "BoxOpen5Sound"}}, {{1.5, "6_10"}}, 3.3},
    {"StatueArrowShelf",
     {{0, "NormalSwitch5Sound"}, {0.5, "CorrectSound"}, {2.0, "TapeSetSound"}, {3.0, "BoxOpen2Sound"}},
     {},
     4.5},
};

// GoogleTest finds this by argument-dependent lookup and prints the lock's name for a failing
// parameter instead of a dump of the struct's bytes.
void PrintTo(const Opening& o, std::ostream* os) { *os << o.lock; }

// Half of a 1/60 s frame, about 0.0083 s. It absorbs rounding in the summed times, while an event
// one whole frame off (0.0167 s) still fails.
constexpr double kHalfFrame = 0.5 / 60;

// Moves the zero of the trace times to t0, so an event in the solving frame itself comes out as 0,
// as the table writes it.
Timed Relative(const Timed& events, double t0) {
  Timed out;
  for (auto& [t, s] : events) out.emplace_back(t - t0, s);
  return out;
}

// The size check must be fatal because the loop indexes both lists. It leaves only this helper, so
// the calling test goes on and still reports its other checks.
void ExpectSameTimeline(const Timed& got, const Timed& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].second, want[i].second) << what << " #" << i;
    EXPECT_NEAR(got[i].first, want[i].first, kHalfFrame) << what << " " << want[i].second;
  }
}

class OpeningTest : public LocksTest, public ::testing::WithParamInterface<Opening> {};

// Solves the lock, takes the time its open key was saved as zero, then steps on while sampling the
// gate and the menu button. Sounds, views and saves are read from the trace afterwards and
// compared with the row.
TEST_P(OpeningTest, RunsItsStepsToTheFrame) {
  const Opening& o = GetParam();
  Solve(RecipeOf(o.lock));
  const std::string key = "open" + o.lock;
  // The KeyBox answer is judged only when the button's press ends, so without this wait the key
  // would not be saved yet and t0 would not be found.
  if (o.lock == "KeyBox") WaitSeconds(0.15);
  const double t0 = TimeOf("save", key + "=1");
  ASSERT_GE(t0, 0) << o.lock << " did not open";
  EXPECT_TRUE(ControlTapObject::onGoingEvent) << "the gate is set in the frame of the solve";

  // Follow the opening frame by frame: the gate, and the common UI as it fades.
  SceneObject* menu = Find("MenuButton");
  // The -1 values mean "not seen yet". If the gate never clears or a sampling frame is missed, the
  // value stays -1 and the comparison below fails.
  double gateCleared = -1;
  float uiAtStart = -1, uiAtLastView = -1;
  // Twelve seconds outlast the longest row, OutdoorUnit at 9.6 s, and leave time for the UI to
  // fade back in before its final alpha is checked.
  while (engine().time() < t0 + 12) {
    Step();
    const double t = engine().time() - t0;
    // The window is one frame wide around 1.0 s, so it picks the single frame nearest to that
    // time.
    if (std::abs(t - 1.0) < kHalfFrame) uiAtStart = menu->alpha();
    if (!o.views.empty() && std::abs(t - o.views.back().first) < kHalfFrame) uiAtLastView = menu->alpha();
    // Only the first clearing is kept; later frames with the gate still open must not overwrite
    // it.
    if (gateCleared < 0 && !ControlTapObject::onGoingEvent) gateCleared = t;
  }

  // The range includes t0 itself, which is how the solving tap's own sound appears at 0.
  ExpectSameTimeline(Relative(SoundsSince(t0), t0), o.sounds, o.lock + " sounds");
  ExpectSameTimeline(Relative(EventsSince("view", t0), t0), o.views, o.lock + " views");
  // Exact equality of times works here because t0 was read from this same trace entry. A second
  // save during the opening would make the list longer and fail.
  EXPECT_EQ(EventsSince("save", t0), (Timed{{t0, key + "=1"}})) << "only the open key, saved at the solve";
  EXPECT_NEAR(gateCleared, o.gateCleared, kHalfFrame) << o.lock;
  EXPECT_FLOAT_EQ(uiAtStart, 0) << "the common UI is out once the opening's middle starts";
  if (!o.views.empty()) {
    EXPECT_FLOAT_EQ(uiAtLastView, 0) << "the last view change comes before the UI returns";
  }
  EXPECT_FLOAT_EQ(menu->alpha(), 1);
  // The scroll view rests at 0.26 rather than at full alpha, so the fade has to bring it back to
  // its own value and not to 1.
  EXPECT_FLOAT_EQ(Find("ScrollView")->alpha(), 0.26f);

  // The end state: the open lock's pictures fully shown, its closed parts gone.
  LockJudge* judge = JudgeOf(o.lock);
  ASSERT_NE(judge, nullptr);
  EXPECT_TRUE(judge->IsOpen());
  // Being active is not enough: a fade-in that stopped early would leave a picture active but
  // partly transparent.
  for (SceneObject* s : judge->ShowObjects) {
    EXPECT_TRUE(s->activeSelf()) << s->name();
    EXPECT_FLOAT_EQ(s->alpha(), 1) << s->name();
  }
  for (SceneObject* h : judge->HideObjects) EXPECT_FALSE(h->activeSelf()) << h->name();
}

// The lambda names each case after its lock. GoogleTest requires these names to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllLocks, OpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return info.param.lock; });

// Compares the lock table, the openings and the recipes as sets of names, so a lock added to one
// but not the others fails here instead of going untested.
TEST_F(LocksTest, TheTablesCoverEveryLock) {
  std::set<std::string> locks;
  for (const LockRow& s : Locks()) locks.insert(std::string(s.name));
  std::set<std::string> openings, recipes;
  for (auto& o : kOpenings) openings.insert(o.lock);
  for (auto& r : testing::Recipes()) recipes.insert(r.lock);
  // The fixed count catches a lock dropped from all three tables at once, which the set
  // comparisons alone would accept.
  EXPECT_EQ(locks.size(), 24u);
  EXPECT_EQ(openings, locks);
  EXPECT_EQ(recipes, locks);
}

TEST_F(LocksTest, EveryLockClassIsASceneComponentType) {
  // Spelled out rather than built from the lock names, because PushShowCaseButton,
  // PushKeyBoxButton and ResetArrows do not follow the "Input" plus lock name pattern.
  const std::vector<std::string> targets = {"InputChokeBox",
                                            "InputShowCase",
                                            "PushShowCaseButton",
                                            "InputWhitePaperShelf",
                                            "InputHeartDrawer",
                                            "InputHangaroShelf",
                                            "InputKeyBox",
                                            "PushKeyBoxButton",
                                            "InputPalette",
                                            "InputHoseShelf",
                                            "InputGardeningToolShelf",
                                            "InputSpongeShelf",
                                            "InputPaintBucketLock",
                                            "InputCleanLocker",
                                            "InputAltar",
                                            "InputCalenderLock",
                                            "InputClothLock",
                                            "InputStatueArrowShelf",
                                            "ResetArrows",
                                            "InputAltarBack",
                                            "InputBalconyDoor",
                                            "InputArtDesk",
                                            "InputJunkBox",
                                            "InputBulletinBoard",
                                            "InputOutdoorUnit",
                                            "InputPencilSharpener",
                                            "InputPlasterStatueShelf"};
  for (const std::string& t : targets) {
    const TypeInfo* info = Registry::get().find(t);
    ASSERT_NE(info, nullptr) << t;
    EXPECT_TRUE(info->isA("TapCollider")) << t << " is a gated tap target";
  }
  // The judge classes do follow a pattern, "Judge" plus the lock's name, so they are looked up
  // from the table.
  for (const LockRow& s : Locks()) {
    const TypeInfo* judge = Registry::get().find("Judge" + std::string(s.name));
    ASSERT_NE(judge, nullptr) << s.name;
    EXPECT_NE(judge->field("OpenFlg"), nullptr);
    EXPECT_NE(judge->field(InputListField(s)), nullptr) << InputListField(s);
  }
  // Pins two plurals as literals: Box takes "es", but Shelf takes a plain "s". The loop above only
  // checks whatever name InputListField returns.
  EXPECT_NE(Registry::get().find("JudgeChokeBox")->field("InputChokeBoxes"), nullptr);
  EXPECT_NE(Registry::get().find("JudgeHoseShelf")->field("InputHoseShelfs"), nullptr);
}

// A restart half-way through an opening: the process dies and the stage is built again on the same store.
class RestartTest : public LocksTest, public ::testing::WithParamInterface<testing::Recipe> {
 protected:
  // The trace is cleared after the old process state is gone and before the stage loads, so it
  // holds the second run only, including anything the loading itself plays or saves.
  void Restart() {
    ResetProcess();
    engine().trace().clear();
    LoadFixture();
  }
};

TEST_P(RestartTest, ComesBackOpenWithDeadInputsAndNoSound) {
  const testing::Recipe& r = GetParam();
  Solve(r);
  // Late enough for CorrectSound at 0.5 s, yet before the earliest gate release in the openings
  // table, CalenderLock at 2.0 s.
  WaitSeconds(1.2);
  ASSERT_TRUE(ControlTapObject::onGoingEvent) << "still in the opening";
  ASSERT_TRUE(Saved("open" + r.lock));

  Restart();
  // Looked up after the restart, because the stage and its objects have been built anew.
  LockJudge* judge = JudgeOf(r.lock);
  EXPECT_TRUE(judge->IsOpen());
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
  for (SceneObject* s : judge->ShowObjects) EXPECT_TRUE(s->activeSelf()) << s->name();
  for (SceneObject* h : judge->HideObjects) EXPECT_FALSE(h->activeSelf()) << h->name();

  // Every input of the lock is dead; the push buttons of the dial locks still click but open nothing.
  GoTo(r.view);
  for (const std::string& input : r.taps) {
    // Recipe entries ending in "_Button" are the push buttons, the only inputs here expected to
    // accept a tap.
    const bool button = input.ends_with("_Button");
    EXPECT_EQ(Tapped(input), button) << input;
    // Twelve frames are 0.2 s, longer than a button's 0.15 s press, so one press is over before
    // the next tap.
    Step(12);
  }
  // CorrectSound follows a solve by 0.5 s, so a second is enough for a wrongly restarted opening
  // to be heard.
  WaitSeconds(1);
  for (const std::string& s : SoundNamesSince(0)) EXPECT_EQ(s, "NormalSwitch3Sound") << "a button's own click only";
  EXPECT_TRUE(TraceTexts("save").empty());
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
}

INSTANTIATE_TEST_SUITE_P(AllLocks, RestartTest, ::testing::ValuesIn(testing::Recipes()),
                         [](const auto& info) { return info.param.lock; });

}  // namespace
}  // namespace er
