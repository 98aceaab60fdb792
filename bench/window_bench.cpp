// Benchmarks of the window's own work, without a display: the per-frame list work against a bare walk of the same
// tree at two sizes (the ratio stays put when the work grows with the tree alone), the texture cache's upkeep with
// few and many textures kept, and reading a view's art from SVG against decoding the same picture from PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene_object.h"
#include "platform/window/draw_list.h"
#include "platform/window/font_finder.h"
#include "platform/window/picture_worker.h"
#include "platform/window/texture_cache.h"

namespace {

const std::string kData = std::string(ER_SOURCE_DIR) + "/data";

// A stage-like tree: a panel of views laid out on a grid, ten pictures with a caption each, one view on screen.
std::unique_ptr<er::SceneObject> Stage(int objects) {
  auto root = std::make_unique<er::SceneObject>("Root");
  er::SceneObject* panel = root->addChild(std::make_unique<er::SceneObject>("Panel"));
  for (int v = 0; v * 21 + 1 < objects; ++v) {
    auto view = std::make_unique<er::SceneObject>("View" + std::to_string(v));
    view->localPosition = {float(v % 8) * 2000, float(v / 8) * 2500, 0};
    view->size = {1080, 1440};
    view->image = er::Image{"art/views/" + std::to_string(v) + ".svg", {}};
    for (int i = 0; i < 10; ++i) {
      auto pic = std::make_unique<er::SceneObject>("Pic" + std::to_string(i));
      pic->localPosition = {float(i * 90 - 450), float(i * 100 - 500), 0};
      pic->image = er::Image{"art/items/" + std::to_string(i) + ".svg", {}};
      auto caption = std::make_unique<er::SceneObject>("Caption");
      caption->label = er::Label{"caption " + std::to_string(i)};
      pic->addChild(std::move(caption));
      view->addChild(std::move(pic));
    }
    panel->addChild(std::move(view));
  }
  return root;
}

std::size_t Count(er::SceneObject& root) {
  std::size_t n = 0;
  er::ForEachObject(root, [&](er::SceneObject&) { ++n; });
  return n;
}

// What the window does with the scene every frame: one list, its signature.
void BM_WindowListWork(benchmark::State& state) {
  auto root = Stage(int(state.range(0)));
  for (auto _ : state) {
    const er::DrawList list = er::DrawList::build({root.get()});
    benchmark::DoNotOptimize(list.signature());
  }
  state.counters["objects"] = double(Count(*root));
}
BENCHMARK(BM_WindowListWork)->Arg(1283)->Arg(8122)->Unit(benchmark::kMicrosecond);

// The least any frame's look at the tree costs: visiting every object once.
void BM_TreeWalk(benchmark::State& state) {
  auto root = Stage(int(state.range(0)));
  for (auto _ : state) {
    std::size_t shown = 0;
    er::ForEachObject(*root, [&](er::SceneObject& o) { shown += o.activeSelf(); });
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_TreeWalk)->Arg(1283)->Arg(8122)->Unit(benchmark::kMicrosecond);

// A frame of the cache with twenty texts drawn, and as many textures kept as the argument.
void BM_TextureCacheUpkeep(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    SDL_Init(0);
    TTF_Init();
    er::TextureCache cache(r, kData, er::FindGameFont("en"));
    if (!cache.hasFont()) return state.SkipWithError("no font");
    cache.setBudget(std::size_t(1) << 40);
    auto label = [](int i) { return er::Label{"text " + std::to_string(i), 12}; };
    for (int i = 0; i < state.range(0); ++i) cache.text(label(i), 12, 1000);
    for (auto _ : state) {
      cache.beginFrame(1);
      for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(cache.text(label(i), 12, 1000));
      cache.endFrame();
    }
    state.counters["kept"] = double(cache.count());
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  TTF_Quit();
}
BENCHMARK(BM_TextureCacheUpkeep)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

const std::string kViewSvg = kData + "/art/views/1_1.svg";

void BM_RasteriseViewSvg(benchmark::State& state) {
  for (auto _ : state) {
    std::string why;
    SDL_Surface* s = er::ReadPicture(kViewSvg, 540, 720, true, why);
    if (!s) return state.SkipWithError(why.c_str());
    SDL_FreeSurface(s);
  }
}
BENCHMARK(BM_RasteriseViewSvg)->Unit(benchmark::kMillisecond);

// The same picture pre-rasterised (as art made at build time would be), decoded from PNG.
void BM_DecodeViewPng(benchmark::State& state) {
  const std::string png = (std::filesystem::temp_directory_path() / "eightrooms-bench-view.png").string();
  std::string why;
  SDL_Surface* s = er::ReadPicture(kViewSvg, 540, 720, true, why);
  if (!s || IMG_SavePNG(s, png.c_str()) != 0) return state.SkipWithError("cannot make the PNG");
  SDL_FreeSurface(s);
  for (auto _ : state) {
    SDL_Surface* d = er::ReadPicture(png, 0, 0, false, why);
    if (!d) return state.SkipWithError(why.c_str());
    SDL_FreeSurface(d);
  }
  std::filesystem::remove(png);
}
BENCHMARK(BM_DecodeViewPng)->Unit(benchmark::kMillisecond);

}  // namespace
