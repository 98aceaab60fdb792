// Routines resume to the frame on the virtual clock, nest, wait for each other and die with their owner.
#include <gtest/gtest.h>

#include <vector>

#include "platform/registry.h"
#include "support/game_test.h"

namespace er {
namespace {

// Stamps a named mark with the engine's time whenever a routine gets somewhere, so the tests can
// step the virtual clock and compare the order and times of the marks. Steps awaits Child
// directly, Long waits far beyond the end of its test, and Ping is an ordinary method for delayed
// calls.
struct Recorder : Component {
  std::vector<std::pair<std::string, double>> marks;
  void mark(const std::string& s) { marks.emplace_back(s, Engine::get().time()); }

  Routine Child() {
    mark("child-start");
    co_await Wait(0.25);
    mark("child-end");
  }
  Routine Steps() {
    mark("start");
    co_await Wait(0.5);
    mark("after-0.5");
    co_await NextFrame();
    mark("next-frame");
    co_await Child();
    mark("after-child");
  }
  Routine Long() {
    co_await Wait(10);
    mark("never");
  }
  void Ping() { mark("ping"); }
};

class RoutineTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The type has to be registered before the scene text that names it is loaded. Steps and Ping
    // get names here for the tests that start or invoke them by text.
    TypeBuilder<Recorder>("TestRecorder").routine("Steps", &Recorder::Steps).method("Ping", &Recorder::Ping).done();
    LoadSceneText(R"({"objects": [{"name": "R", "components": [{"type": "TestRecorder"}]}]})");
    rec = Find("R")->GetComponent<Recorder>();
    ASSERT_NE(rec, nullptr);
  }
  Recorder* rec = nullptr;
};

TEST_F(RoutineTest, WaitsResumeInTheFirstFrameTheirTimeHasPassed) {
  Step();  // t = 1/60
  const double t0 = engine().time();
  rec->StartRoutine(rec->Steps());
  WaitSeconds(2);
  // Counted in frames of 1/60 s: 0.5 s is 30 frames and NextFrame makes 31. Child begins in that
  // same frame, and its 15 frames lead to 46.
  std::vector<std::pair<std::string, double>> want = {
      {"start", t0},
      {"after-0.5", t0 + 30.0 / 60},
      {"next-frame", t0 + 31.0 / 60},
      {"child-start", t0 + 31.0 / 60},
      {"child-end", t0 + 46.0 / 60},    // 0.25 s is 15 frames
      {"after-child", t0 + 46.0 / 60},  // the parent continues in the frame the child ends
  };
  ASSERT_EQ(rec->marks.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(rec->marks[i].first, want[i].first);
    EXPECT_NEAR(rec->marks[i].second, want[i].second, 1e-9) << want[i].first;
  }
}

TEST_F(RoutineTest, StartByNameStartsOnlyRegisteredRoutines) {
  EXPECT_TRUE(bool(rec->StartRoutine("Steps")));
  EXPECT_FALSE(bool(rec->StartRoutine("NoSuchRoutine")));
  // The one mark is "start": the routine runs up to its first wait inside StartRoutine, with no
  // frame stepped.
  EXPECT_EQ(rec->marks.size(), 1u);
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
  RoutineId first = rec->StartRoutine(rec->Child());
  // The recorder and the id are parameters because a coroutine keeps its own copies of them;
  // captures would stay in the lambda object.
  auto waiter = [](Recorder* r, RoutineId other) -> Routine {
    co_await WaitFor(other);
    r->mark("waited");
  };
  rec->StartRoutine(waiter(rec, first));
  WaitSeconds(1);
  ASSERT_EQ(rec->marks.size(), 3u);
  EXPECT_EQ(rec->marks[2].first, "waited");
  // The second mark is "child-end"; the waiter may resume in that frame or the next one.
  EXPECT_NEAR(rec->marks[2].second, rec->marks[1].second, 1.0 / 60 + 1e-9);
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAfterTheFrame) {
  // Long waits 10 s, so the single Step below cannot finish it; only the loss of its owner can
  // bring the count to 0.
  rec->StartRoutine(rec->Long());
  EXPECT_EQ(engine().routines().count(), 1u);
  Destroy(Find("R"));
  EXPECT_EQ(engine().routines().count(), 1u);  // still there during the frame
  Step();
  EXPECT_EQ(engine().routines().count(), 0u);
  EXPECT_EQ(engine().sceneRoot()->Find("R"), nullptr);
}

TEST_F(RoutineTest, InvokeCallsANamedOperationLater) {
  Step();
  const double t0 = engine().time();
  rec->Invoke("Ping", 0.5);
  WaitSeconds(1);
  ASSERT_EQ(rec->marks.size(), 1u);
  EXPECT_NEAR(rec->marks[0].second, t0 + 0.5, 1e-9);
}

}  // namespace
}  // namespace er
