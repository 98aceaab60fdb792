// Pictures and rendered texts as textures, loaded when first drawn and dropped when long unused or over budget.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/scene_object.h"
#include "platform/window/font_finder.h"

namespace er {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null: the file could not be loaded
  int w = 0, h = 0;
  std::size_t bytes = 0;
  std::uint64_t lastUsed = 0;
};

class TextureCache {
 public:
  // Textures not drawn for this many frames go, and the least recently drawn go first past the budget.
  static constexpr std::uint64_t kIdleFrames = 20 * 60;
  static constexpr std::size_t kDefaultBudget = 40u << 20;

  TextureCache(SDL_Renderer* renderer, std::string dataDir, std::optional<FontFace> font);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture of an object drawn at the given pixel size (vector pictures are rasterised to it);
  // null when the file is missing or broken, which is logged once naming the file and the object.
  const CachedTexture* image(const std::string& file, int pixelW, int pixelH, const SceneObject& obj);
  // A label's text in white (tinted when drawn), wrapped to the box width, lines aligned; null without a font.
  const CachedTexture* text(const Label& label, float pixelSize, float boxPixelWidth);

  // Frame bookkeeping: marks the frame number and drops what is idle or over budget.
  void beginFrame(std::uint64_t frame) { frame_ = frame; }
  void endFrame();
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }
  void setBudget(std::size_t b) { budget_ = b; }
  bool hasFont() const { return font_.has_value(); }
  // A new language: its font face and its line-breaking rules ("ja", "zh-TW", ...); rendered texts go.
  void setLanguage(const std::string& tag, std::optional<FontFace> font);

 private:
  CachedTexture* remember(const std::string& key, SDL_Surface* surface);
  SDL_Surface* loadPicture(const std::string& file, int pixelW, int pixelH, std::string& why);
  TTF_Font* fontAt(int px);
  void drop(std::unordered_map<std::string, CachedTexture>::iterator it);

  SDL_Renderer* renderer_;
  std::string dataDir_;
  std::optional<FontFace> font_;
  std::string lang_;  // the language tag the texts are broken for
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, CachedTexture> entries_;
  std::size_t bytes_ = 0, budget_ = kDefaultBudget;
  std::uint64_t frame_ = 0;
};

}  // namespace er
