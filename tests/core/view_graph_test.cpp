// The view table and the cursors: the ring of main views, the way back from close-ups, and positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "platform/art_ahead.h"
#include "support/game_test.h"

namespace er {
namespace {

// Drives the loaded stage's view table through direct calls and taps on the edge cursors. SetUp
// loads the stage and runs one frame before it takes the CameraManager instance, so each case
// begins with a started scene, and the expectations rely on that start being at 1_1. A move is
// judged by its results: the current view name, the position of ParentPanel, which cursors are
// active, or the view lines in the engine's trace. The last case also listens in on the positions
// announced through ArtAhead.
class ViewGraphTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadDataScene("Stage1Scene");
    Step();
    cam = CameraManager::Instance();
    ASSERT_NE(cam, nullptr);
  }
  // The names come in the fixed order Left, Right, Under, Up with one space between, so expected
  // strings must keep that order; an empty string means that no cursor is active.
  std::string cursors() {
    std::string s;
    for (const char* c : {"LeftCursor", "RightCursor", "UnderCursor", "UpCursor"})
      if (Find(c)->activeSelf()) s += std::string(s.empty() ? "" : " ") + c;
    return s;
  }
  CameraManager* cam = nullptr;
};

TEST_F(ViewGraphTest, TableHoldsAll118ViewsAtTheirPositions) {
  EXPECT_EQ(cam->Views().size(), 118u);
  EXPECT_EQ(ViewGraph::Names().front(), "1_1");
  EXPECT_EQ(ViewGraph::Names().back(), "OP1");
  // In these samples each step of the first number moves x by -2000 and each step of the second
  // moves y by 2500: 5_20 gives 4 * -2000 = -8000 and 19 * 2500 = 47500. OP1 has no such pair and
  // lies eight steps along x.
  const std::pair<const char*, Vec3> cases[] = {{"1_1", {0, 0, 0}},
                                                {"2_1", {-2000, 0, 0}},
                                                {"1_2", {0, 2500, 0}},
                                                {"5_20", {-8000, 47500, 0}},
                                                {"OP1", {-16000, 0, 0}}};
  for (auto& [v, p] : cases) EXPECT_EQ(cam->Views().at(v).Position, p) << v;
}

TEST_F(ViewGraphTest, RightAndLeftWalkTheRing) {
  const std::vector<std::string> ring = {"2_1", "5_1", "4_1", "6_1", "3_1", "1_1"};
  for (int i = 0; i < 6; ++i) Tap("RightCursor");
  // Seven entries for six taps, because showing 1_1 at the start of the stage was traced too.
  EXPECT_EQ(TraceTexts("view"), (std::vector<std::string>{"1_1", "2_1", "5_1", "4_1", "6_1", "3_1", "1_1"}));
  // Without this the second list would begin with the seven entries of the walk to the right.
  engine().trace().clear();
  for (int i = 0; i < 6; ++i) Tap("LeftCursor");
  EXPECT_EQ(TraceTexts("view"), (std::vector<std::string>{"3_1", "6_1", "4_1", "5_1", "2_1", "1_1"}));
}

TEST_F(ViewGraphTest, CursorsShownPerView) {
  const std::pair<const char*, const char*> cases[] = {{"1_1", "LeftCursor RightCursor"},
                                                       {"7_1", "LeftCursor UnderCursor"},
                                                       {"7_8", "RightCursor"},
                                                       {"8_1", "UnderCursor"},
                                                       {"5_6", "UnderCursor"},
                                                       {"5_20", ""},
                                                       {"6_7", ""},
                                                       {"6_8", ""},
                                                       {"OP1", ""}};
  for (auto& [view, want] : cases) {
    cam->ChangeCameraPosition(view);
    EXPECT_EQ(cursors(), want) << view;
  }
}

TEST_F(ViewGraphTest, UnderLeadsBackToTheViewEnteredFrom) {
  const std::pair<const char*, const char*> cases[] = {
      {"5_6", "5_7"}, {"5_11", "5_4"}, {"6_6", "6_4"}, {"2_14", "2_1"}, {"7_1", "2_1"}};
  // The cases run on from each other: the second jumps to 5_11 from 5_7, yet Under leads to 5_4,
  // so the way back belongs to the view shown and not to the view the jump came from.
  for (auto& [from, to] : cases) {
    cam->ChangeCameraPosition(from);
    Step();
    Tap("UnderCursor");
    EXPECT_EQ(cam->CurrentPositionName, to) << from;
  }
  cam->ChangeCameraPosition("6_6");
  cam->ChangeCameraPosition("6_4");
  // No frame runs after these two moves, so the panel must be placed within the call itself. For
  // 6_4 that is 5 * -2000 = -10000 and 3 * 2500 = 7500.
  EXPECT_EQ(Find("ParentPanel")->localPosition, (Vec3{-10000, 7500, 0}));
}

TEST_F(ViewGraphTest, MovesAreRefusedWhileAnEventRunsAndUnknownViewsAreIgnored) {
  ControlTapObject::StartEvent();
  cam->ChangeCameraPosition("2_1");
  EXPECT_EQ(cam->CurrentPositionName, "1_1");
  // The event has to end before the unknown names are tried, or the gate would refuse them and the
  // test would say nothing about the names.
  ControlTapObject::StopEvent();
  cam->ChangeCameraPosition("9_1");
  cam->ChangeCameraPosition("");
  EXPECT_EQ(cam->CurrentPositionName, "1_1");
  EXPECT_EQ(Find("ParentPanel")->localPosition, (Vec3{0, 0, 0}));
}

// The window is told of the views one tap away (edge cursors and hot spots) each time a view is shown, as panel
// positions, so that their pictures are ready when the player gets there; the view itself changes nothing.
TEST_F(ViewGraphTest, AShownViewNamesTheViewsOneTapAwayToTheWindow) {
  struct Recorder : ArtAhead {
    std::vector<Vec3> at;
    SceneObject* root = nullptr;
    void soonAt(SceneObject& r, Vec3 p) override {
      root = &r;
      at.push_back(p);
    }
  } rec;
  // The recorder lives on this test's stack, so it is unhooked as soon as the one move under test
  // is done.
  SetArtAhead(&rec);
  cam->ChangeCameraPosition("1_2");
  SetArtAhead(nullptr);
  EXPECT_EQ(rec.root, Find("ParentPanel"));
  EXPECT_EQ(cam->CurrentPositionName, "1_2");
  std::vector<std::string> named;
  // Positions are turned back into view names by exact comparison with the table. A position that
  // fits no view adds no name, which leaves the list short and fails the comparison; the order of
  // the announcements does not matter, as both lists are sorted.
  for (const Vec3& p : rec.at)
    for (const auto& [view, info] : cam->Views())
      if (info.Position == p) named.push_back(view);
  std::vector<std::string> want = cam->Neighbours("1_2");
  std::sort(named.begin(), named.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(named, want);
  // The cursors' moves of the view, and at least one hot spot shown in it.
  const MoveNames& m = cam->Views().at("1_2").moves;
  std::size_t cursorMoves = 0;
  // Each move may be absent: *move asks whether the view has one in that direction, and **move is
  // the name of the view it leads to.
  for (const auto* move : {&m.Left, &m.Right, &m.Under, &m.Up})
    if (*move) {
      ++cursorMoves;
      EXPECT_NE(std::find(want.begin(), want.end(), **move), want.end()) << **move;
    }
  EXPECT_GT(want.size(), cursorMoves) << "the hot spots of 1_2 lead on too";
  const std::size_t told = rec.at.size();
  cam->ChangeCameraPosition("1_1");
  EXPECT_EQ(rec.at.size(), told) << "nothing is told once the window has gone";
}

}  // namespace
}  // namespace er
