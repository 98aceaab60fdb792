// The video player: plays a video file onto a surface object and releases that surface; decoding is the window's.
#pragma once

#include <string>

#include "component.h"

namespace er {

// What draws the frames. Without one (the simulator) playing and releasing only reach the trace.
class VideoOutput {
 public:
  virtual ~VideoOutput() = default;
  virtual void play(SceneObject* surface, const std::string& file, bool loop) = 0;
  // Stops the surface's video and discards what it shows.
  virtual void release(SceneObject* surface) = 0;
};

class VideoPlayer : public Component {
 public:
  std::string clip;                 // video file under the data folder
  SceneObject* Surface = nullptr;   // the object the frames are drawn on (the render target)
  bool loop = false;

  // Starts the clip from its beginning on the surface; traced as "video play OBJECT CLIP".
  void Play();
  // Discards the surface's contents; traced as "video release OBJECT".
  void ReleaseSurface();
  bool isPlaying() const { return playing_; }

  static void SetOutput(VideoOutput* output);
  static void Register();

 private:
  bool playing_ = false;
};

}  // namespace er
