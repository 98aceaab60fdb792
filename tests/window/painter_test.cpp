// Drawing and texture caching on SDL's software renderer into a plain surface (no display needed):
// slider bars, the pressed and disabled looks, texture eviction by budget and idleness, one report per bad file.
#include <SDL.h>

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
    Painter p(renderer_, *cache_, nullptr);
    p.draw(DrawList::build({engine().sceneRoot()}), layout_, looks);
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
  auto badFileLogs = [&] {
    std::vector<std::string> out;
    for (auto& l : TraceTexts("log"))
      if (l.find("broken.png") != std::string::npos) out.push_back(l);
    return out;
  };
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
