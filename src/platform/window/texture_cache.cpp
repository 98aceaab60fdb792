// Loading through SDL2_image and SDL2_ttf, and the least-recently-drawn eviction.
#include "platform/window/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/window/text_wrap.h"
#include "platform/window/window_log.h"

namespace er {

namespace {

bool endsWith(const std::string& s, const char* suffix) {
  const std::size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// Vector pictures are rasterised in steps of 16 pixels, so small size changes reuse the texture.
int bucket(int px) { return std::max(16, (px + 15) / 16 * 16); }


}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string dataDir, std::optional<FontFace> font)
    : renderer_(renderer), dataDir_(std::move(dataDir)), font_(std::move(font)) {
  if (!font_) LogWindowProblem("no font with Latin, Japanese, Chinese and Korean glyphs was found; texts are not shown");
}

void TextureCache::setLanguage(const std::string& tag, std::optional<FontFace> font) {
  lang_ = tag;
  const bool sameFont = font && font_ && font->file == font_->file && font->index == font_->index;
  if (!sameFont) {
    for (auto& [px, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
    font_ = std::move(font);
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->first.rfind("txt:", 0) == 0) drop(it);
    it = next;
  }
}

TextureCache::~TextureCache() {
  for (auto& [k, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

CachedTexture* TextureCache::remember(const std::string& key, SDL_Surface* surface) {
  CachedTexture e;
  e.lastUsed = frame_;
  if (surface) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      e.bytes = std::size_t(e.w) * std::size_t(e.h) * 4;
    }
  }
  bytes_ += e.bytes;
  return &(entries_[key] = e);
}

SDL_Surface* TextureCache::loadPicture(const std::string& file, int pixelW, int pixelH, std::string& why) {
  const std::string path = dataDir_ + "/" + file;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    why = "no such file " + path;
    return nullptr;
  }
  SDL_Surface* s = endsWith(file, ".svg") ? IMG_LoadSizedSVG_RW(rw, pixelW, pixelH) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) why = std::string("not a readable picture (") + IMG_GetError() + ")";
  return s;
}

const CachedTexture* TextureCache::image(const std::string& file, int pixelW, int pixelH, const SceneObject& obj) {
  const bool vector = endsWith(file, ".svg");
  const int w = bucket(pixelW), h = bucket(pixelH);
  const std::string key = vector ? "svg:" + file + "@" + std::to_string(w) + "x" + std::to_string(h) : "img:" + file;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  // A file that failed once is not tried again at other sizes, and is reported only once.
  const std::string failKey = "bad:" + file;
  if (auto it = entries_.find(failKey); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return nullptr;
  }
  std::string why;
  SDL_Surface* s = loadPicture(file, w, h, why);
  if (!s) {
    LogWindowProblem("image '" + file + "' of object '" + obj.path() + "' cannot be loaded: " + why + "; a placeholder is shown");
    remember(failKey, nullptr);
    return nullptr;
  }
  CachedTexture* e = remember(key, s);
  return e->texture ? e : nullptr;
}

TTF_Font* TextureCache::fontAt(int px) {
  if (!font_) return nullptr;
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(font_->file.c_str(), px, font_->index);
  if (!f) LogWindowProblem("font " + font_->file + " cannot be opened: " + TTF_GetError());
  return fonts_[px] = f;
}

const CachedTexture* TextureCache::text(const Label& label, float pixelSize, float boxPixelWidth) {
  if (label.text.empty()) return nullptr;
  const int px = std::max(4, int(std::lround(pixelSize)));
  const int boxW = std::max(1, int(std::lround(boxPixelWidth)));
  const std::string key = "txt:" + std::to_string(px) + ":" + std::to_string(boxW) + ":" + label.align + ":" + label.text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  TTF_Font* font = fontAt(px);
  if (!font) return nullptr;
  auto measure = [font](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return float(w);
  };
  const std::vector<std::string> lines = WrapText(label.text, float(boxW), measure, lang_.substr(0, 2));
  const int skip = TTF_FontLineSkip(font);
  int width = 1;
  for (auto& l : lines) width = std::max(width, int(measure(l)));
  SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, skip * int(lines.size())), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!all) return nullptr;
  SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(all, SDL_BLENDMODE_NONE);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    int x = 0;
    if (label.align == "center") x = (width - line->w) / 2;
    else if (label.align == "right") x = width - line->w;
    SDL_Rect dst{x, int(i) * skip, line->w, line->h};
    SDL_BlitSurface(line, nullptr, all, &dst);
    SDL_FreeSurface(line);
  }
  CachedTexture* e = remember(key, all);
  return e->texture ? e : nullptr;
}

void TextureCache::drop(std::unordered_map<std::string, CachedTexture>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

void TextureCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    // Failed files stay remembered, so they are neither retried nor reported again.
    if (it->second.texture && frame_ > it->second.lastUsed + kIdleFrames) drop(it);
    it = next;
  }
  if (bytes_ <= budget_) return;
  std::vector<std::pair<std::uint64_t, std::string>> order;
  for (auto& [k, e] : entries_)
    if (e.texture && e.lastUsed < frame_) order.push_back({e.lastUsed, k});
  std::sort(order.begin(), order.end());
  for (auto& [used, key] : order) {
    if (bytes_ <= budget_ * 3 / 4) break;
    drop(entries_.find(key));
  }
}

}  // namespace er
