// Video playback onto a scene object's surface, behind a backend the window (dav1d) or the simulator (silent) supplies.
#pragma once

#include <memory>
#include <string>

namespace er {

class SceneObject;

class VideoBackend {
 public:
  virtual ~VideoBackend() = default;
  // Starts a video file (under the data folder) on the surface object, replacing what the surface showed.
  virtual void play(SceneObject* surface, const std::string& file, bool loop) = 0;
  // Stops the surface's video and discards what it shows; the surface draws as it would without one.
  virtual void release(SceneObject* surface) = 0;
};

// Without a video device nothing is shown.
class SilentVideo : public VideoBackend {
 public:
  void play(SceneObject*, const std::string&, bool) override {}
  void release(SceneObject*) override {}
};

// The backend in use; silent until a frontend installs its own.
VideoBackend& Video();
void SetVideoBackend(std::unique_ptr<VideoBackend> backend);

}  // namespace er
