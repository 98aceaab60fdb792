// Every tap area of every view against the picture it stands on: each view is drawn as the stage shows it at the
// start (its picture and the pictures of the objects shown on it), and the drawn objects under each tap area are
// found as the faces the picture's outlines enclose there. A tap area none of whose faces fits it stands on the
// background (a wall, the back of a shelf), not on the thing it names: it fails. The views are
// written with their tap areas (magenta) and the faces found (cyan) to build/hotspots/ for a human to look at.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <queue>
#include <set>

#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 540, kH = 720;  // half the view's 1080 x 1440: enough for the 6-unit outlines
constexpr float kScale = 0.5f;
constexpr float kMargin = 40;  // view units a face may spill beyond its tap area on a side

struct Box {
  float x0, y0, x1, y1;  // view pixels, y down
};

// The outline colour of every shape (#3a2418), and what is near it after antialiasing.
bool Ink(const Uint8* p) {
  const int dr = p[0] - 58, dg = p[1] - 36, db = p[2] - 24;
  return p[3] > 128 && dr * dr + dg * dg + db * db < 55 * 55;
}

class HotSpotsTest : public testing::GameTest {
 protected:
  SDL_Surface* Draw(const std::string& file, int w, int h) {
    const std::string path = engine().dataDir() + "/" + file;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = file.ends_with(".svg") ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
  }
  // The view as the stage starts with it: its picture, then every shown object with a picture of its own.
  SDL_Surface* Compose(SceneObject& view) {
    SDL_Surface* canvas = Draw(view.image->file, kW, kH);
    if (!canvas) return nullptr;
    const Vec3 vc = view.worldPosition();
    ForEachObject(view, [&](SceneObject& o) {
      if (&o == &view || !o.activeInHierarchy() || !o.image || o.image->file.empty() || o.label) return;
      const int w = int(o.size.x * kScale), h = int(o.size.y * kScale);
      SDL_Surface* pic = Draw(o.image->file, w, h);
      if (!pic) return;
      const Vec3 c = o.worldPosition();
      SDL_Rect dst{int((c.x - vc.x) * kScale + kW / 2.f - w / 2.f), int(kH / 2.f - (c.y - vc.y) * kScale - h / 2.f), w,
                   h};
      SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(pic, nullptr, canvas, &dst);
      SDL_FreeSurface(pic);
    });
    return canvas;
  }
  // The face the outlines enclose around a point (or next to it, when the point is on a line).
  Box Face(SDL_Surface* s, int sx, int sy) {
    auto px = [&](int x, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    sx = std::clamp(sx, 0, kW - 1), sy = std::clamp(sy, 0, kH - 1);
    for (int r = 0; r < 8 && Ink(px(sx, sy)); ++r)
      for (auto [dx, dy] : {std::pair{r, 0}, {-r, 0}, {0, r}, {0, -r}})
        if (sx + dx >= 0 && sx + dx < kW && sy + dy >= 0 && sy + dy < kH && !Ink(px(sx + dx, sy + dy))) {
          sx += dx, sy += dy;
          break;
        }
    std::vector<char> seen(std::size_t(kW) * kH, 0);
    std::queue<std::pair<int, int>> q;
    q.push({sx, sy});
    seen[std::size_t(sy) * kW + sx] = 1;
    Box b{float(sx), float(sy), float(sx), float(sy)};
    while (!q.empty()) {
      auto [x, y] = q.front();
      q.pop();
      b = {std::min(b.x0, float(x)), std::min(b.y0, float(y)), std::max(b.x1, float(x)), std::max(b.y1, float(y))};
      for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        if (nx < 0 || ny < 0 || nx >= kW || ny >= kH || seen[std::size_t(ny) * kW + nx]) continue;
        seen[std::size_t(ny) * kW + nx] = 1;
        if (!Ink(px(nx, ny))) q.push({nx, ny});
      }
    }
    return b;
  }
  static void Outline(SDL_Surface* s, const Box& b, Uint32 colour) {
    const int x0 = int(b.x0), y0 = int(b.y0), w = std::max(1, int(b.x1 - b.x0)), h = std::max(1, int(b.y1 - b.y0));
    for (SDL_Rect r : {SDL_Rect{x0, y0, w, 2}, SDL_Rect{x0, y0 + h - 2, w, 2}, SDL_Rect{x0, y0, 2, h},
                       SDL_Rect{x0 + w - 2, y0, 2, h}})
      SDL_FillRect(s, &r, colour);
  }
};

TEST_F(HotSpotsTest, EveryTapAreaStandsOnTheThingItNames) {
  LoadDataScene("Stage1Scene");
  SceneObject* panel = Find("ParentPanel");
  ASSERT_NE(panel, nullptr);
  const fs::path out = fs::path(ER_BINARY_DIR) / "hotspots";
  fs::create_directories(out);
  int views = 0, areas = 0;
  std::vector<std::string> misses;
  for (const auto& child : panel->children()) {
    SceneObject& view = *child;
    if (view.name().rfind("View_", 0) != 0 || !view.image || view.image->file.empty()) continue;
    SDL_Surface* canvas = Compose(view);
    ASSERT_NE(canvas, nullptr) << view.name();
    ++views;
    const Vec3 vc = view.worldPosition();
    std::vector<std::pair<Box, Box>> marks;
    ForEachObject(view, [&](SceneObject& o) {
      if (!o.hitArea || !o.activeInHierarchy() || !o.hitArea->polygon.empty()) return;
      const Vec3 c = o.worldPosition();
      const float cx = (c.x - vc.x) * kScale + kW / 2.f, cy = kH / 2.f - (c.y - vc.y) * kScale;
      const Box area{cx - o.size.x * kScale / 2, cy - o.size.y * kScale / 2, cx + o.size.x * kScale / 2,
                     cy + o.size.y * kScale / 2};
      // The faces under a 3 x 3 grid of the area: one that fits the area (within the margin) is the thing tapped.
      const float m = kMargin * kScale;
      Box best{};
      float bestSpill = 1e9f;
      for (float fx : {0.5f, 0.25f, 0.75f})
        for (float fy : {0.5f, 0.25f, 0.75f}) {
          const Box face =
              Face(canvas, int(area.x0 + (area.x1 - area.x0) * fx), int(area.y0 + (area.y1 - area.y0) * fy));
          const float spill = std::max({area.x0 - face.x0, face.x1 - area.x1, area.y0 - face.y0, face.y1 - area.y1});
          if (spill < bestSpill) bestSpill = spill, best = face;
        }
      marks.push_back({area, best});
      ++areas;
      if (bestSpill > m)
        misses.push_back(o.path() + ": every face under it spills at least " + std::to_string(int(bestSpill / kScale)) +
                         " units beyond it (tap area " + std::to_string(int(o.size.x)) + "x" +
                         std::to_string(int(o.size.y)) + ", nearest face " +
                         std::to_string(int((best.x1 - best.x0) / kScale)) + "x" +
                         std::to_string(int((best.y1 - best.y0) / kScale)) + ")");
    });
    for (const auto& [area, face] : marks) {
      Outline(canvas, face, SDL_MapRGBA(canvas->format, 0, 220, 240, 255));
      Outline(canvas, area, SDL_MapRGBA(canvas->format, 230, 0, 200, 255));
    }
    IMG_SavePNG(canvas, (out / (view.name().substr(5) + ".png")).string().c_str());
    SDL_FreeSurface(canvas);
  }
  EXPECT_GT(views, 100);
  EXPECT_GT(areas, 200);
  // The misses known today wait for the art; any other fails, and so does a listed one that has been mended.
  std::set<std::string> known;
  std::ifstream list(fs::path(ER_SOURCE_DIR) / "tests/window/hot_spot_misses.txt");
  for (std::string line; std::getline(list, line);) {
    line = line.substr(0, line.find('#'));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) known.insert(line);
  }
  std::string unlisted;
  for (const auto& m : misses) {
    const std::string name = m.substr(0, m.find(':'));
    const std::string leaf = name.substr(name.rfind('/') + 1);
    if (!known.erase(leaf)) unlisted += "\n  " + m;
  }
  EXPECT_TRUE(unlisted.empty()) << "tap areas off their pictures:" << unlisted;
  std::string mended;
  for (const auto& k : known) mended += "\n  " + k;
  EXPECT_TRUE(known.empty()) << "listed in tests/window/hot_spot_misses.txt but on their pictures now:" << mended;
}

}  // namespace
}  // namespace er
