// The video player component: plays a video file onto a surface object and releases that surface.
#pragma once

#include <string>

#include "component.h"

namespace er {

// Frames are drawn by the video backend in use (the window's decoder; nothing in the simulator).
class VideoPlayer : public Component {
 public:
  std::string clip;                // video file under the data folder
  SceneObject* Surface = nullptr;  // the object the frames are drawn on (the render target)
  bool loop = false;

  // Starts the clip from its beginning on the surface; traced as "video play OBJECT CLIP".
  void Play();
  // Discards the surface's contents; traced as "video release OBJECT".
  void ReleaseSurface();
  bool isPlaying() const { return playing_; }

  static void Register();

 private:
  bool playing_ = false;
};

}  // namespace er
