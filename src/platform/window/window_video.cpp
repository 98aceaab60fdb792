// Video surfaces: play replaces, release clears, a surface that leaves the scene stops its video.
#include "platform/window/window_video.h"

#include <cstdio>
#include <functional>
#include <unordered_set>

#include "platform/engine.h"
#include "platform/window/window_log.h"

namespace er {

// Keeps at most one playback per surface object, a decoder with its streaming texture, in a map
// keyed by the object's address. play fills an entry, advance moves the decoders on by the frame
// time and uploads the changed pictures, and showOn hands the texture out for drawing. Each
// removal goes through drop, which destroys the texture before its entry goes; the destructor
// empties the map that way, so the renderer must still exist then.
WindowVideo::~WindowVideo() {
  while (!plays_.empty()) drop(plays_.begin());
}

void WindowVideo::drop(std::map<const SceneObject*, Playback>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  plays_.erase(it);
}

void WindowVideo::play(SceneObject* surface, const std::string& file, bool loop) {
  if (!surface) return;
  release(surface);
  Playback p;
  auto dec = std::make_unique<VideoDecoder>();
  std::string why;
  if (dec->open(dataDir_ + "/" + file, loop, why)) {
    p.decoder = std::move(dec);
    upload(p);
  } else {
    const std::string text = "video '" + file + "' on object '" + surface->path() + "' cannot be played: " + why +
                             "; a placeholder is shown";
    LogWindowProblem(text);
  }
  // A failed open is stored too, with a null decoder, so that showOn answers Broken for the
  // surface and not Nothing.
  plays_[surface] = std::move(p);
}

void WindowVideo::release(SceneObject* surface) {
  if (auto it = plays_.find(surface); it != plays_.end()) drop(it);
}

void WindowVideo::upload(Playback& p) {
  VideoDecoder& d = *p.decoder;
  if (!p.texture) {
    p.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, d.width(), d.height());
    if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  }
  // The pitch is four bytes a pixel: a row of a 640 wide video takes 2560 bytes.
  if (p.texture) SDL_UpdateTexture(p.texture, nullptr, d.rgba().data(), d.width() * 4);
}

bool WindowVideo::advance(double seconds) {
  if (plays_.empty()) return false;
  // Surfaces are scene objects the video does not own: one that has gone takes its video with it.
  std::unordered_set<const SceneObject*> live;
  auto& e = Engine::get();
  for (SceneObject* root : {e.sceneRoot(), e.keepRoot()})
    if (root) ForEachObject(*root, [&](SceneObject& o) { live.insert(&o); });
  bool changed = false;
  for (auto it = plays_.begin(); it != plays_.end();) {
    // drop erases the entry and with it this iterator, so the following one is taken first.
    auto next = std::next(it);
    if (!live.count(it->first)) {
      drop(it);
      changed = true;
    } else if (it->second.decoder && it->second.decoder->advance(seconds)) {
      upload(it->second);
      changed = true;
    }
    it = next;
  }
  return changed;
}

WindowVideo::Show WindowVideo::showOn(const SceneObject* surface, SDL_Texture** texture) const {
  auto it = plays_.find(surface);
  if (it == plays_.end()) return Show::Nothing;
  if (!it->second.decoder || !it->second.texture) return Show::Broken;
  *texture = it->second.texture;
  return Show::Frame;
}

}  // namespace er
