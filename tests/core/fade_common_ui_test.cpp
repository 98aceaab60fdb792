// The common UI fades: which objects each operation fades, and to what alpha; the cover is never hidden by them.
#include <gtest/gtest.h>

#include "core/fade_common_ui.h"
#include "support/game_test.h"

namespace er {
namespace {

// The paths must match the UI tree at the end, where the cover starts inactive. The light's colour
// has an alpha of 0.8, the level its pulse test expects it to return to.
const char* kUI = R"({"objects": [
  {"name": "F", "components": [{"type": "FadeCommonUI", "MenuButton": "UI/Menu", "HintButton": "UI/Hint", "MemoButton": "UI/Memo",
     "ScrollView": "UI/Scroll", "UpCursor": "UI/Up", "UnderCursor": "UI/Under", "LeftCursor": "UI/Left",
     "RightCursor": "UI/Right", "UnderPanel": "UI/Panel", "InitializePanel": "UI/Cover"}]},
  {"name": "Light", "image": {"file": "", "color": [1, 1, 1, 0.8]}, "components": [{"type": "FadeLight", "Image_Light": "Light"}]},
  {"name": "UI", "children": [{"name": "Menu", "image": ""}, {"name": "Hint", "image": ""}, {"name": "Memo", "image": ""},
    {"name": "Scroll", "image": ""}, {"name": "Up", "image": ""}, {"name": "Under", "image": ""}, {"name": "Left", "image": ""},
    {"name": "Right", "image": ""}, {"name": "Panel", "image": ""}, {"name": "Cover", "active": false, "image": ""}]}
]})";

class FadeCommonUITest : public testing::GameTest {
 protected:
  // The scene has to be loaded and stepped before the instance is fetched. The component belongs
  // to that scene, so the raw pointer is good only while the scene is loaded.
  void SetUp() override {
    GameTest::SetUp();
    LoadSceneText(kUI);
    Step();
    ui = FadeCommonUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // The order here is the order of the expected lists below, with the scroll view fourth and the
  // under panel last.
  std::vector<float> alphas() {
    std::vector<float> out;
    for (const char* n : {"Menu", "Hint", "Memo", "Scroll", "Up", "Under", "Left", "Right", "Panel"})
      out.push_back(Find(std::string("UI/") + n)->alpha());
    return out;
  }
  FadeCommonUI* ui = nullptr;
};

// The four operations run in one sequence, each starting from the alphas the last one left. The
// plain pair leaves the panel at 1, while the WithUnderPanel pair takes it along. The scroll view
// comes back to kScrollViewAlpha, not to 1.
TEST_F(FadeCommonUITest, EachOperationFadesItsObjectsToTheirAlpha) {
  using V = std::vector<float>;
  const float s = FadeCommonUI::kScrollViewAlpha;
  ui->FadeOutUIObjects(0.5f);
  WaitSeconds(0.5);
  // The floats are compared exactly, so a fade must land on its target by the end of its duration;
  // stopping a fraction short would fail.
  EXPECT_EQ(alphas(), (V{0, 0, 0, 0, 0, 0, 0, 0, 1}));
  ui->FadeInUIObjects(0.5f);
  WaitSeconds(0.5);
  EXPECT_EQ(alphas(), (V{1, 1, 1, s, 1, 1, 1, 1, 1}));
  ui->FadeOutUIWithUnderPanel(0.3f);
  WaitSeconds(0.3);
  EXPECT_EQ(alphas(), (V{0, 0, 0, 0, 0, 0, 0, 0, 0}));
  ui->FadeInUIWithUnderPanel(0.3f);
  WaitSeconds(0.3);
  EXPECT_EQ(alphas(), (V{1, 1, 1, s, 1, 1, 1, 1, 1}));
}

TEST_F(FadeCommonUITest, CoverFadesInShownAndOutStaysShown) {
  SceneObject* cover = Find("UI/Cover");
  ui->FadeInInitializePanel(1);
  EXPECT_TRUE(cover->activeSelf());
  // Read before any frame has run: the call itself activates the cover and sets it to 0, so it
  // cannot flash at full alpha before the fade starts.
  EXPECT_FLOAT_EQ(cover->alpha(), 0);
  WaitSeconds(1);
  EXPECT_FLOAT_EQ(cover->alpha(), 1);
  ui->FadeOutInitializePanel(1);
  WaitSeconds(1);
  // The fade out only brings the alpha to 0. Whoever wants the cover inactive has to deactivate it
  // separately.
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_FLOAT_EQ(cover->alpha(), 0);
}

// One pulse lasts 1.5 s: from 0.8 down to 0 in the first 0.75 s, then back to 0.8. The tolerance
// absorbs the frame that SetUp has already run.
TEST_F(FadeCommonUITest, LightPulsesFromItsOwnAlpha) {
  SceneObject* light = Find("Light");
  WaitSeconds(0.75);
  EXPECT_NEAR(light->alpha(), 0, 0.02);
  WaitSeconds(0.75);
  EXPECT_NEAR(light->alpha(), 0.8, 0.02);
}

}  // namespace
}  // namespace er
