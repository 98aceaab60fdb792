// Pictures and rendered texts as textures, loaded when first drawn and dropped when long unused or over budget.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene_object.h"
#include "platform/window/font_finder.h"
#include "platform/window/picture_worker.h"

namespace er {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null: the file could not be loaded
  int w = 0, h = 0;
  PictureTrim trim;  // a picture with its transparent border cut off: where the texture lies in the whole
  std::size_t bytes = 0;
  std::uint64_t lastUsed = 0;
};

class TextureCache {
 public:
  // Textures not drawn for this many frames go, and the least recently drawn go first past the budget.
  static constexpr std::uint64_t kIdleFrames = 20 * 60;
  static constexpr std::size_t kDefaultBudget = 20u << 20;

  TextureCache(SDL_Renderer* renderer, std::string dataDir, std::optional<FontFace> font);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // From now on pictures are read by the worker: image() asks for them and answers null (with `pending` set)
  // until they have arrived through pump(). Without a worker they are read when first drawn.
  void useWorker(PictureWorker* worker) { worker_ = worker; }
  // A cache made before its renderer (pictures can be asked for meanwhile) gets it here.
  void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // The picture of an object drawn at the given pixel size (vector pictures are rasterised to it);
  // null when the file is missing or broken, which is logged once naming the file and the object, or, with
  // a worker, while it is still being read (then `*pending` is set).
  const CachedTexture* image(const std::string& file, int pixelW, int pixelH, const SceneObject& obj,
                             bool* pending = nullptr);
  // Asks the worker for a picture that will soon be drawn at this size; nothing when it is known or asked for.
  void prefetch(const std::string& file, int pixelW, int pixelH, const SceneObject& obj);
  // Turns the worker's finished pictures into textures (main loop, once there is a renderer); how many arrived.
  // Making textures takes time of the frame: past `budgetMs` the rest waits for the next frame, pictures drawn
  // in the last frame first.
  int pump(double budgetMs = kUploadBudgetMs);
  static constexpr double kUploadBudgetMs = 4;
  // Waits for every picture the frame's drawing asked for and is still missing, then pumps; how many arrived.
  int finishAsked();
  // Pictures the last drawn frame asked for that are not there yet.
  std::size_t missing() const { return asked_.size(); }
  // A text's texture; a label's text in white (tinted when drawn), wrapped to the box width, lines aligned;
  // null without a font.
  const CachedTexture* text(const Label& label, float pixelSize, float boxPixelWidth);

  // Frame bookkeeping: marks the frame number and drops what is idle or over budget.
  void beginFrame(std::uint64_t frame) { frame_ = frame; }
  // A frame is about to be drawn: what it misses is counted afresh (a picture missed by a frame stays missed,
  // drawn or not, until it arrives or a later drawing no longer asks for it).
  void beginDrawing() { asked_.clear(); }
  void endFrame();
  std::size_t bytes() const { return bytes_; }
  // Pictures read so far, and how many of those reads were of a picture read before (dropped, then needed again).
  std::size_t picturesRead() const { return reads_; }
  std::size_t picturesReadAgain() const { return reads_ - everRead_.size(); }
  std::size_t count() const { return entries_.size() + failed_.size(); }
  void setBudget(std::size_t b) { budget_ = b; }
  bool hasFont() const { return font_.has_value(); }
  // A new language: its font face and its line-breaking rules ("ja", "zh-TW", ...); rendered texts go.
  void setLanguage(const std::string& tag, std::optional<FontFace> font);

 private:
  struct Entry {
    CachedTexture t;
    std::list<std::string>::iterator order;  // its place in the least-recently-drawn order
  };
  struct Asked {
    std::string file, objectPath;
  };
  std::string pictureKey(const std::string& file, int pixelW, int pixelH) const;
  const CachedTexture* find(const std::string& key);
  CachedTexture* remember(const std::string& key, SDL_Surface* surface, PictureTrim trim = {});
  void failed(const std::string& file, const std::string& objectPath, const std::string& why);
  TTF_Font* fontAt(int px);
  void drop(std::unordered_map<std::string, Entry>::iterator it);

  SDL_Renderer* renderer_;
  std::string dataDir_;
  std::optional<FontFace> font_;
  std::string lang_;  // the language tag the texts are broken for
  PictureWorker* worker_ = nullptr;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> order_;        // most recently drawn first
  std::set<std::string> failed_;        // files that could not be read: neither tried nor reported again
  std::map<std::string, Asked> jobs_;   // asked of the worker, by key
  std::set<std::string> asked_;         // drawn this frame and still missing
  std::vector<PictureResult> arrived_;  // finished by the worker, not yet made into textures
  std::set<std::string> everRead_;
  std::size_t bytes_ = 0, budget_ = kDefaultBudget, reads_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace er
