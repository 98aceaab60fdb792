// Video requests go to the trace and to the video backend, which draws them where there is a window.
#include "video.h"

#include "engine.h"
#include "registry.h"
#include "video_backend.h"

namespace er {

void VideoPlayer::Play() {
  playing_ = true;
  Engine::get().trace().emit("video", "play " + gameObject().name() + " " + clip);
  if (Surface) Video().play(Surface, clip, loop);
}

void VideoPlayer::ReleaseSurface() {
  playing_ = false;
  Engine::get().trace().emit("video", "release " + gameObject().name());
  if (Surface) Video().release(Surface);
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
