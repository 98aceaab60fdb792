// Drawing and texture caching on SDL's software renderer into a plain surface (no display needed):
// slider bars, the pressed and disabled looks, texture eviction by budget and idleness, one report per bad file,
// and pictures read by the worker.
#include <SDL.h>

#include <array>
#include <chrono>
#include <thread>

#include "platform/window/painter.h"
#include "support/game_test.h"

namespace er {
namespace {

using Rgb = std::array<int, 3>;

class PainterTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    layout_.resize(270, 480);  // a quarter of the reference screen
    cache_ = std::make_unique<TextureCache>(renderer_, std::string(ER_SOURCE_DIR) + "/tests/window/data", std::nullopt);
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    GameTest::TearDown();
  }
  void Draw(const PointerLooks& looks = {}) {
    cache_->beginDrawing();
    Painter p(renderer_, *cache_, nullptr);
    p.draw(DrawList::build({engine().sceneRoot()}), layout_, looks);
  }
  // The window's log lines that name the file.
  std::vector<std::string> LogsNaming(const std::string& file) const {
    std::vector<std::string> out;
    for (auto& l : TraceTexts("log"))
      if (l.find(file) != std::string::npos) out.push_back(l);
    return out;
  }
  Rgb At(Vec2 scene) {
    const Vec2 px = layout_.toPixels(scene);
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + int(px.y) * surface_->pitch + int(px.x) * 4;
    return {p[0], p[1], p[2]};
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ScreenLayout layout_;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(PainterTest, ASliderFillsByItsValue) {
  LoadSceneText(R"({"objects": [{"name": "Bar", "size": [800, 80], "slider": 0.25}]})");
  Draw();
  // The left quarter (scene x -400 .. -200) is filled, the rest is the dim track over black.
  EXPECT_EQ(At({-300, 0}), (Rgb{242, 209, 107}));
  const Rgb track = At({100, 0});
  EXPECT_LT(track[0], 40);
  EXPECT_EQ(At({-300, 200}), (Rgb{0, 0, 0})) << "nothing outside the bar";
}

TEST_F(PainterTest, ButtonsShowPressedAndDisabledLooks) {
  LoadSceneText(R"({"objects": [
    {"name": "Plain", "position": [-300, 0], "size": [200, 200], "image": {"file": "", "color": [1, 1, 1, 1]}, "button": true},
    {"name": "Held", "position": [0, 0], "size": [200, 200], "image": {"file": "", "color": [1, 1, 1, 1]}, "button": true},
    {"name": "Off", "position": [300, 0], "size": [200, 200], "image": {"file": "", "color": [1, 1, 1, 1]},
     "button": {"interactable": false}}]})");
  PointerLooks looks;
  looks.pressed = Find("Held");
  Draw(looks);
  EXPECT_EQ(At({-300, 0}), (Rgb{255, 255, 255}));
  EXPECT_EQ(At({0, 0}), (Rgb{199, 199, 199}));
  const Rgb off = At({300, 0});
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(off[k], 100, 1) << "0.78 grey at half alpha over black";
}

// Lettering laid over a picture: drawn as a part of its parent, it takes the parent's alpha (down a chain of such
// parts) and a disabled button's look; an ordinary child keeps its own, and an invisible part lets clicks through.
TEST_F(PainterTest, APartOfItsParentFadesAndDimsWithIt) {
  LoadSceneText(R"({"objects": [
    {"name": "Half", "position": [-300, 300], "size": [200, 200], "image": {"file": "", "color": [1, 1, 1, 0.5]},
     "children": [
       {"name": "Part", "size": [120, 120], "fadeWithParent": true, "image": {"file": "", "color": [1, 1, 1, 1]},
        "children": [{"name": "Inner", "size": [40, 40], "fadeWithParent": true,
                      "image": {"file": "", "color": [1, 1, 1, 0.5]}}]},
       {"name": "Own", "position": [0, -80], "size": [40, 40], "image": {"file": "", "color": [1, 1, 1, 1]}}]},
    {"name": "Gone", "position": [300, 300], "size": [200, 200], "image": {"file": "", "color": [1, 1, 1, 0]},
     "children": [{"name": "Part", "size": [120, 120], "fadeWithParent": true, "image": {"file": "", "color": [1, 1, 1, 1]}}]},
    {"name": "Off", "position": [0, -300], "size": [200, 200], "image": {"file": "", "color": [0, 0, 0, 1]},
     "button": {"interactable": false},
     "children": [{"name": "Part", "size": [120, 120], "fadeWithParent": true, "image": {"file": "", "color": [1, 1, 1, 1]}}]}]})");
  Draw();
  struct Case {
    const char* what;
    Vec2 at;
    int grey;
  };
  const Case cases[] = {
      {"the parent alone: half white over black", {-380, 380}, 128},
      {"a part at full alpha, drawn at the parent's half", {-340, 340}, 191},
      {"a part of a part: a quarter of its own half over the part", {-300, 300}, 207},
      {"an ordinary child keeps its own alpha", {-300, 220}, 255},
      {"a part of a transparent parent is not seen", {300, 300}, 0},
      {"a part of a disabled button: 0.78 grey at half alpha over the dimmed black", {0, -300}, 100},
  };
  for (const Case& c : cases) {
    const Rgb px = At(c.at);
    EXPECT_NEAR(px[0], c.grey, 2) << c.what;
  }
  const DrawList list = DrawList::build({engine().sceneRoot()});
  EXPECT_EQ(list.topmostAt({300, 300}), nullptr) << "an unseen part does not stop the pointer";
  EXPECT_EQ(list.topmostAt({-300, 300})->obj, Find("Half/Part/Inner"));
}

TEST_F(PainterTest, TexturesGoWhenIdleOrOverBudgetAndABadFileIsReportedOnce) {
  LoadSceneText(R"({"objects": [
    {"name": "Red", "position": [-300, 0], "size": [200, 200], "image": "art/red_wall.png"},
    {"name": "Blue", "position": [0, 0], "size": [200, 200], "image": "art/blue_wall.svg"},
    {"name": "Bad", "position": [300, 0], "size": [200, 200], "image": "art/broken.png"},
    {"name": "AlsoBad", "position": [300, 400], "size": [200, 200], "image": "art/broken.png"}]})");
  std::uint64_t frame = 1;
  auto frameDrawn = [&] {
    cache_->beginFrame(frame++);
    Draw();
    cache_->endFrame();
  };
  frameDrawn();
  EXPECT_EQ(At({-300, 0}), (Rgb{200, 60, 50}));
  EXPECT_EQ(At({0, 0}), (Rgb{40, 80, 180}));
  EXPECT_EQ(At({360, 20}), (Rgb{217, 26, 191})) << "placeholder";
  auto badFileLogs = [&] { return LogsNaming("broken.png"); };
  const auto logs = badFileLogs();
  ASSERT_EQ(logs.size(), 1u) << "one line for the file, whichever objects show it";
  EXPECT_NE(logs[0].find("'art/broken.png' of object 'Bad'"), std::string::npos) << logs[0];
  const std::size_t both = cache_->bytes();
  EXPECT_GT(both, 0u);

  // Red leaves the screen: after the idle time its texture goes, Blue's stays.
  Find("Red")->SetActive(false);
  for (std::uint64_t i = 0; i <= TextureCache::kIdleFrames; ++i) frameDrawn();
  EXPECT_LT(cache_->bytes(), both);
  const std::size_t blueOnly = cache_->bytes();
  EXPECT_EQ(both - blueOnly, 64u * 64u * 4u) << "the 64 x 64 PNG was dropped";

  // Over the budget, what was not drawn this frame goes at once; what is drawn stays.
  Find("Red")->SetActive(true);
  Find("Blue")->SetActive(false);
  cache_->setBudget(64 * 64 * 4);
  frameDrawn();
  EXPECT_EQ(cache_->bytes(), 64u * 64u * 4u);
  EXPECT_EQ(badFileLogs().size(), 1u) << "the bad file is not tried again";
}

}  // namespace
}  // namespace er

namespace er {
namespace {

// With the worker, a picture not read yet is left out (no placeholder) and drawn in the frame after it arrives;
// a broken one gets its placeholder and one report once its answer is in; a picture asked for ahead is there
// at its first draw.
TEST_F(PainterTest, WithTheWorkerAPictureIsDrawnOnceItHasArrived) {
  PictureWorker worker;
  cache_->useWorker(&worker);
  LoadSceneText(R"({"objects": [
    {"name": "Red", "position": [-300, 0], "size": [200, 200], "image": "art/red_wall.png"},
    {"name": "Bad", "position": [300, 0], "size": [200, 200], "image": "art/broken.png"},
    {"name": "Later", "position": [0, 400], "size": [200, 200], "image": "art/blue_wall.svg", "active": false}]})");
  Draw();
  EXPECT_EQ(At({-300, 0}), (Rgb{0, 0, 0})) << "not there yet: nothing drawn, not the placeholder";
  EXPECT_EQ(At({360, 20}), (Rgb{0, 0, 0}));
  EXPECT_EQ(cache_->missing(), 2u);
  cache_->beginFrame(2);
  EXPECT_EQ(cache_->missing(), 2u) << "still missed by the shown frame when the next one is not drawn";
  auto badFileLogs = [&] { return LogsNaming("broken.png"); };
  EXPECT_TRUE(badFileLogs().empty()) << "a failure is known only when its answer is in";

  // Ahead of its showing, at the size it will be drawn.
  const PixelRect later = layout_.toPixels(SceneRect{0, 400, 200, 200});
  cache_->prefetch("art/blue_wall.svg", int(later.w), int(later.h), *Find("Later"));
  EXPECT_GE(cache_->finishAsked(), 2) << "the two drawn are waited for";
  EXPECT_EQ(cache_->missing(), 0u);
  for (int i = 0; i < 400 && !worker.idle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  cache_->pump(1000);
  Find("Later")->SetActive(true);
  cache_->beginFrame(3);
  Draw();
  EXPECT_EQ(cache_->missing(), 0u) << "the picture asked for ahead is there at its first draw";
  EXPECT_EQ(At({-300, 0}), (Rgb{200, 60, 50}));
  EXPECT_EQ(At({0, 400}), (Rgb{40, 80, 180}));
  EXPECT_EQ(At({360, 20}), (Rgb{217, 26, 191})) << "placeholder";
  const auto logs = badFileLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("'art/broken.png' of object 'Bad'"), std::string::npos) << logs[0];
}

// Making textures is spread over frames when many pictures arrive at once: past the budget the rest waits, and
// what the last frame drew (and missed) goes first.
TEST_F(PainterTest, ArrivedPicturesBecomeTexturesWithinABudgetDrawnOnesFirst) {
  PictureWorker worker;
  cache_->useWorker(&worker);
  LoadSceneText(R"({"objects": [
    {"name": "Red", "position": [-300, 0], "size": [200, 200], "image": "art/red_wall.png"},
    {"name": "Ahead1", "active": false, "size": [100, 100], "image": "art/blue_wall.svg"},
    {"name": "Ahead2", "active": false, "size": [120, 120], "image": "art/corner_mark.svg"}]})");
  cache_->prefetch("art/blue_wall.svg", 50, 50, *Find("Ahead1"));
  cache_->prefetch("art/corner_mark.svg", 60, 60, *Find("Ahead2"));
  Draw();  // asks for Red, after the two asked for ahead
  for (int i = 0; i < 400 && !worker.idle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(worker.idle());
  EXPECT_EQ(cache_->pump(0), 1) << "a spent budget still makes one texture";
  cache_->beginFrame(2);
  Draw();
  EXPECT_EQ(At({-300, 0}), (Rgb{200, 60, 50})) << "the picture drawn went first";
  EXPECT_EQ(cache_->missing(), 0u);
  EXPECT_EQ(cache_->pump(0), 1);
  EXPECT_EQ(cache_->pump(1000), 1);
  EXPECT_EQ(cache_->pump(1000), 0);
  EXPECT_EQ(cache_->picturesRead(), 3u);
  EXPECT_EQ(cache_->picturesReadAgain(), 0u);
}

// An overlay as large as its box with a small drawing on it keeps only the drawing (and a clear pixel around it),
// drawn where it lies in the whole picture.
TEST_F(PainterTest, AnOverlaysTransparentBorderIsCutOffAndItsDrawingStaysInPlace) {
  LoadSceneText(R"({"objects": [{"name": "Mark", "size": [800, 800], "image": "art/corner_mark.svg"}]})");
  Draw();
  // The mark covers 140..180 x 20..60 of 200 x 200 from the top left: scene x 160..320, y 320..160 on an
  // 800 x 800 box (scene y grows upwards).
  const Rgb green{40, 160, 80};
  const std::pair<Vec2, Rgb> cases[] = {
      {{240, 240}, green},     {{170, 310}, green},      {{310, 170}, green},  // inside, near its corners
      {{140, 240}, {0, 0, 0}}, {{340, 240}, {0, 0, 0}},  {{240, 340}, {0, 0, 0}},
      {{240, 140}, {0, 0, 0}}, {{-300, -300}, {0, 0, 0}}};
  for (const auto& [at, want] : cases) EXPECT_EQ(At(at), want) << at.x << "," << at.y;
  const std::size_t whole = std::size_t(208) * 208 * 4;  // the picture drawn at 200 x 200 pixels, in its bucket
  EXPECT_LT(cache_->bytes() * 10, whole) << "a tenth of the whole at most: " << cache_->bytes();
}

TEST(PictureTrim, CutsTheClearBorderButNotAPictureThatFillsItsBox) {
  struct Case {
    const char* what;
    SDL_Rect drawn;  // opaque pixels of a 100 x 80 picture; w 0: none
    SDL_Rect part;   // what is kept; w 0: not trimmed
  };
  const Case cases[] = {
      {"a small mark", {60, 10, 20, 15}, {59, 9, 22, 17}},
      {"a mark on the edge", {0, 0, 10, 10}, {0, 0, 11, 11}},
      {"nothing drawn", {0, 0, 0, 0}, {0, 0, 1, 1}},
      {"most of the box", {5, 5, 90, 70}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    if (c.drawn.w) SDL_FillRect(s, &c.drawn, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const PictureTrim t = TrimTransparentBorder(s);
    if (!c.part.w) {
      EXPECT_FALSE(t.trimmed());
      EXPECT_EQ(s->w, 100);
    } else {
      ASSERT_TRUE(t.trimmed());
      EXPECT_EQ(t.fullW, 100);
      EXPECT_EQ(t.fullH, 80);
      EXPECT_EQ((std::array<int, 4>{t.part.x, t.part.y, t.part.w, t.part.h}),
                (std::array<int, 4>{c.part.x, c.part.y, c.part.w, c.part.h}));
      EXPECT_EQ(s->w, c.part.w);
      EXPECT_EQ(s->h, c.part.h);
      if (c.drawn.w) {
        // The drawing's first pixel sits one in from the kept part's corner, unless it was on the edge.
        const int x = c.drawn.x - c.part.x, y = c.drawn.y - c.part.y;
        const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
        EXPECT_EQ(a, 255);
        EXPECT_EQ(r, 255);
      }
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace er
