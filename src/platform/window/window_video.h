// The window's video backend: decoders per surface object, their frames as streaming textures.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/video_backend.h"
#include "platform/window/video_decoder.h"

namespace er {

class WindowVideo : public VideoBackend {
 public:
  WindowVideo(SDL_Renderer* renderer, std::string dataDir) : renderer_(renderer), dataDir_(std::move(dataDir)) {}
  ~WindowVideo() override;

  void play(SceneObject* surface, const std::string& file, bool loop) override;
  void release(SceneObject* surface) override;

  // Moves every video on by the frame time; drops those whose surface has left the scene. True when a frame changed.
  bool advance(double seconds);
  // What the surface shows: a frame, or a failed video (drawn as a placeholder), or nothing.
  enum class Show { Nothing, Frame, Broken };
  Show showOn(const SceneObject* surface, SDL_Texture** texture) const;
  std::size_t playing() const { return plays_.size(); }

 private:
  struct Playback {
    std::unique_ptr<VideoDecoder> decoder;  // null: the file could not be played
    SDL_Texture* texture = nullptr;
  };
  void upload(Playback& p);
  void drop(std::map<const SceneObject*, Playback>::iterator it);

  SDL_Renderer* renderer_;
  std::string dataDir_;
  std::map<const SceneObject*, Playback> plays_;
};

}  // namespace er
