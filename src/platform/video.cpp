// Video requests go to the trace and, when a window supplies one, to its video output.
#include "video.h"

#include "engine.h"
#include "registry.h"

namespace er {

namespace {
VideoOutput* g_output = nullptr;
}

void VideoPlayer::SetOutput(VideoOutput* output) { g_output = output; }

void VideoPlayer::Play() {
  playing_ = true;
  Engine::get().trace().emit("video", "play " + gameObject().name() + " " + clip);
  if (g_output) g_output->play(Surface, clip, loop);
}

void VideoPlayer::ReleaseSurface() {
  playing_ = false;
  Engine::get().trace().emit("video", "release " + gameObject().name());
  if (g_output) g_output->release(Surface);
}

void VideoPlayer::Register() {
  TypeBuilder<VideoPlayer>("VideoPlayer")
      .field("clip", &VideoPlayer::clip)
      .field("Surface", &VideoPlayer::Surface)
      .field("loop", &VideoPlayer::loop)
      .method("Play", &VideoPlayer::Play)
      .method("ReleaseSurface", &VideoPlayer::ReleaseSurface)
      .done();
}

}  // namespace er
