// Pictures through the worker (or at once), texts through SDL2_ttf, and the least-recently-drawn eviction.
#include "platform/window/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/window/text_wrap.h"
#include "platform/window/window_log.h"

namespace er {

namespace {

// Pictures and label texts are turned into SDL textures once and found again by key. image() reads
// a file at once or, with a worker, submits a job and reports it pending; pump() later turns the
// finished surfaces into textures within a time budget. text() wraps and renders a label on the
// spot. Both kinds end in remember(), which enters them in entries_ and at the front of order_,
// and endFrame() evicts from the back. jobs_ holds a picture's key from the request until pump()
// has dealt with it.
bool endsWith(const std::string& s, const char* suffix) {
  const std::size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  // Lowers the case of s alone, so the suffix has to be given in lower case: "A.SVG" matches
  // ".svg".
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// Vector pictures are rasterised in steps of 16 pixels, so small size changes reuse the texture.
int bucket(int px) { return std::max(16, (px + 15) / 16 * 16); }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string dataDir, std::optional<FontFace> font)
    : renderer_(renderer), dataDir_(std::move(dataDir)), font_(std::move(font)) {
  if (!font_)
    LogWindowProblem("no font with Latin, Japanese, Chinese and Korean glyphs was found; texts are not shown");
}

void TextureCache::setLanguage(const std::string& tag, std::optional<FontFace> font) {
  lang_ = tag;
  const bool sameFont = font && font_ && font->file == font_->file && font->index == font_->index;
  if (!sameFont) {
    // The open sizes belong to the old face and fonts_ is keyed by size alone, so keeping them
    // would go on serving that face.
    for (auto& [px, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
    font_ = std::move(font);
  }
  // The language steers line breaking but is not part of a text's key, so old wraps would be found
  // again. The next iterator is taken first because drop() erases the current one.
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->first.rfind("txt:", 0) == 0) drop(it);
    it = next;
  }
}

TextureCache::~TextureCache() {
  for (auto& [k, e] : entries_)
    if (e.t.texture) SDL_DestroyTexture(e.t.texture);
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
  for (PictureResult& r : arrived_)
    if (r.surface) SDL_FreeSurface(r.surface);
}

// Takes over the surface and frees it. The entry is kept even when no texture could be made: it
// then counts 0 bytes, and callers get null from the cache instead of trying again each frame.
CachedTexture* TextureCache::remember(const std::string& key, SDL_Surface* surface, PictureTrim trim) {
  if (auto old = entries_.find(key); old != entries_.end()) drop(old);
  CachedTexture e;
  e.lastUsed = frame_;
  e.trim = trim;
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
  if (key.rfind("txt:", 0) != 0) {
    ++reads_;
    everRead_.insert(key);
  }
  order_.push_front(key);
  // The entry stores its own place in order_, so find() and drop() reach it without searching the
  // list.
  Entry& slot = entries_[key] = Entry{e, order_.begin()};
  return &slot.t;
}

// A vector picture has a texture for each size step, so "a.svg" at 100x40 becomes
// "svg:a.svg@112x48". Others are decoded at their own size and need just the file name.
std::string TextureCache::pictureKey(const std::string& file, int pixelW, int pixelH) const {
  if (!endsWith(file, ".svg")) return "img:" + file;
  return "svg:" + file + "@" + std::to_string(bucket(pixelW)) + "x" + std::to_string(bucket(pixelH));
}

// A texture drawn now moves to the front of the order, so the least recently drawn are always at the back.
const CachedTexture* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.t.lastUsed = frame_;
  // Splicing moves the list node itself, so the iterator stored in the entry stays valid.
  order_.splice(order_.begin(), order_, it->second.order);
  return &it->second.t;
}

void TextureCache::failed(const std::string& file, const std::string& objectPath, const std::string& why) {
  // A file that failed once is not tried again at other sizes, and is reported only once.
  if (!failed_.insert(file).second) return;
  LogWindowProblem("image '" + file + "' of object '" + objectPath + "' cannot be loaded: " + why +
                   "; a placeholder is shown");
}

const CachedTexture* TextureCache::image(const std::string& file, int pixelW, int pixelH, const SceneObject& obj,
                                         bool* pending) {
  if (pending) *pending = false;
  const std::string key = pictureKey(file, pixelW, pixelH);
  // Looked up before failed_, which goes by file: a size already loaded can still be drawn after
  // another size has failed.
  if (const CachedTexture* t = find(key)) return t->texture ? t : nullptr;
  if (failed_.count(file)) return nullptr;
  const bool vector = endsWith(file, ".svg");
  const std::string path = dataDir_ + "/" + file;
  if (worker_) {
    // The object's path is kept as text, since a failure is reported later, when the object may be
    // gone.
    if (!jobs_.count(key)) jobs_[key] = Asked{file, obj.path()};
    // Read already and waiting to become a texture, or asked of the worker (again, now as urgent).
    else if (!worker_->pending(key)) {
      asked_.insert(key);
      if (pending) *pending = true;
      return nullptr;
    }
    worker_->submit(PictureJob{key, path, bucket(pixelW), bucket(pixelH), vector}, true);
    asked_.insert(key);
    if (pending) *pending = true;
    return nullptr;
  }
  std::string why;
  SDL_Surface* s = ReadPicture(path, bucket(pixelW), bucket(pixelH), vector, why);
  if (!s) {
    failed(file, obj.path(), why);
    return nullptr;
  }
  const PictureTrim trim = TrimTransparentBorder(s);
  CachedTexture* e = remember(key, s, trim);
  return e->texture ? e : nullptr;
}

void TextureCache::prefetch(const std::string& file, int pixelW, int pixelH, const SceneObject& obj) {
  if (!worker_ || file.empty() || failed_.count(file)) return;
  const std::string key = pictureKey(file, pixelW, pixelH);
  // Counts instead of calling find(), so that looking ahead does not mark a texture as drawn.
  if (entries_.count(key) || jobs_.count(key)) return;
  jobs_[key] = Asked{file, obj.path()};
  worker_->submit(PictureJob{key, dataDir_ + "/" + file, bucket(pixelW), bucket(pixelH), endsWith(file, ".svg")},
                  false);
}

int TextureCache::pump(double budgetMs) {
  if (!worker_ || !renderer_) return 0;
  for (PictureResult& r : worker_->take()) arrived_.push_back(std::move(r));
  // What the last frame drew goes first; the order among the rest is kept.
  std::stable_partition(arrived_.begin(), arrived_.end(),
                        [&](const PictureResult& r) { return asked_.count(r.key) > 0; });
  const auto start = std::chrono::steady_clock::now();
  int arrived = 0;
  std::size_t i = 0;
  for (; i < arrived_.size(); ++i) {
    // The first picture is taken whatever the budget, so each call with something waiting makes
    // progress.
    if (arrived > 0 &&
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
      break;
    PictureResult& r = arrived_[i];
    auto job = jobs_.find(r.key);
    // remember() frees the surface; the result is erased from arrived_ below, so the destructor
    // does not free it a second time.
    if (r.surface) remember(r.key, r.surface, r.trim);
    else if (job != jobs_.end()) failed(job->second.file, job->second.objectPath, r.why);
    if (job != jobs_.end()) jobs_.erase(job);
    asked_.erase(r.key);
    ++arrived;
  }
  arrived_.erase(arrived_.begin(), arrived_.begin() + std::ptrdiff_t(i));
  return arrived;
}

int TextureCache::finishAsked() {
  if (!worker_) return 0;
  for (const std::string& key : asked_) worker_->finish(key);
  // finish() leaves the results with the worker; an endless budget turns all that have arrived
  // into textures in this one call.
  return pump(std::numeric_limits<double>::infinity());
}

TTF_Font* TextureCache::fontAt(int px) {
  if (!font_) return nullptr;
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(font_->file.c_str(), px, font_->index);
  if (!f) LogWindowProblem("font " + font_->file + " cannot be opened: " + TTF_GetError());
  // A failed open is stored as null too, so it is logged once for a size and not tried again until
  // the font changes.
  return fonts_[px] = f;
}

const CachedTexture* TextureCache::text(const Label& label, float pixelSize, float boxPixelWidth) {
  if (label.text.empty()) return nullptr;
  const int px = std::max(4, int(std::lround(pixelSize)));
  const int boxW = std::max(1, int(std::lround(boxPixelWidth)));
  const std::string key =
      "txt:" + std::to_string(px) + ":" + std::to_string(boxW) + ":" + label.align + ":" + label.text;
  if (const CachedTexture* t = find(key)) return t->texture ? t : nullptr;
  TTF_Font* font = fontAt(px);
  if (!font) return nullptr;
  auto measure = [font](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return float(w);
  };
  // Line breaking gets the two-letter language alone: "zh-Hans" is passed as "zh".
  const std::vector<std::string> lines = WrapText(label.text, float(boxW), measure, lang_.substr(0, 2));
  const int skip = TTF_FontLineSkip(font);
  // Starts at 1 because a text of blanks can measure 0, and a texture needs some width.
  int width = 1;
  for (auto& l : lines) width = std::max(width, int(measure(l)));
  SDL_Surface* all =
      SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, skip * int(lines.size())), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!all) return nullptr;
  // Clear white instead of clear black, so glyph edges do not darken if the texture is filtered
  // when scaled.
  SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(all, SDL_BLENDMODE_NONE);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    // Copies the glyphs' alpha as it is; blending onto the clear surface would not keep the
    // rendered pixels unchanged.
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

void TextureCache::drop(std::unordered_map<std::string, Entry>::iterator it) {
  if (it->second.t.texture) SDL_DestroyTexture(it->second.t.texture);
  bytes_ -= it->second.t.bytes;
  // Erased first, because the iterator into order_ lives in the entry that goes next.
  order_.erase(it->second.order);
  entries_.erase(it);
}

// Only the back of the order is looked at: the work is as large as what goes, not as what is kept.
void TextureCache::endFrame() {
  while (!order_.empty()) {
    auto it = entries_.find(order_.back());
    // New and found entries go to the front with the current frame, so lastUsed falls towards the
    // back and the first one young enough ends the search.
    if (frame_ <= it->second.t.lastUsed + kIdleFrames) break;
    drop(it);
  }
  if (bytes_ <= budget_) return;
  // Evicts down to three quarters so that the next new texture does not set it off again: with a
  // budget of 100, 101 starts it and 75 is low enough to stop.
  while (!order_.empty() && bytes_ > budget_ * 3 / 4) {
    auto it = entries_.find(order_.back());
    if (it->second.t.lastUsed >= frame_) break;  // everything further forward was drawn this frame
    drop(it);
  }
}

}  // namespace er
