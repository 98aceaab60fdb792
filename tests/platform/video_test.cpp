// The video player traces its requests and hands them to the video backend that draws them.
#include "platform/video.h"

#include "platform/video_backend.h"
#include "support/game_test.h"

namespace er::testing {
namespace {

// Records into a vector the test owns, since the recorder itself is handed over to
// SetVideoBackend. The vector must outlive every call to the recorder.
struct RecordingVideo : VideoBackend {
  std::vector<std::string>& calls;
  explicit RecordingVideo(std::vector<std::string>& c) : calls(c) {}
  void play(SceneObject* surface, const std::string& file, bool loop) override {
    calls.push_back("play " + surface->name() + " " + file + (loop ? " loop" : ""));
  }
  void release(SceneObject* surface) override { calls.push_back("release " + surface->name()); }
};

class VideoTest : public GameTest {
 protected:
  // By now the vector in the test body is gone, so the recorder is removed before the base class
  // resets the process and nothing can write through its reference.
  void TearDown() override {
    SetVideoBackend(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(VideoTest, PlayAndReleaseReachTheTraceAndTheOutput) {
  LoadSceneText(R"({"objects": [
    {"name": "Screen", "image": {"file": ""}},
    {"name": "Player", "components": [{"type": "VideoPlayer", "clip": "video/a.webm", "Surface": "Screen"}]}]})");
  std::vector<std::string> calls;
  SetVideoBackend(std::make_unique<RecordingVideo>(calls));
  auto* vp = Find("Player")->GetComponent<VideoPlayer>();
  vp->ReleaseSurface();
  vp->Play();
  EXPECT_TRUE(vp->isPlaying());
  // The trace names the object that holds the player, while the backend gets the object its
  // Surface field points to. The clip does not loop, so " loop" is absent.
  EXPECT_EQ(TraceTexts("video"), (std::vector<std::string>{"release Player", "play Player video/a.webm"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"release Screen", "play Screen video/a.webm"}));
}

}  // namespace
}  // namespace er::testing
