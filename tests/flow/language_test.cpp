// The language code from the device language, decided once per run.
#include <gtest/gtest.h>

#include "language/localization_controller.h"
#include "support/game_test.h"

namespace er {
namespace {

using LanguageTest = testing::GameTest;

// Checks how a device language tag becomes one of four language codes, and that the first
// controller and its code survive a later scene which brings its own controller. The mapping is
// tested by a static call that needs no scene; the second case needs two scene loads with a
// language change between them.
TEST_F(LanguageTest, DeviceLanguageGivesOneOfFourCodes) {
  // Chinese counts as traditional only with Hant, TW or HK, after either a hyphen or an
  // underscore; plain zh falls back to English. The entry jav begins with ja but gives English, so
  // the language part must match as a whole.
  const std::pair<const char*, const char*> cases[] = {{"ja", "JAPANESE"},
                                                       {"ja-JP", "JAPANESE"},
                                                       {"zh-Hant", "CHINESE_TRADITIONAL"},
                                                       {"zh-TW", "CHINESE_TRADITIONAL"},
                                                       {"zh_HK", "CHINESE_TRADITIONAL"},
                                                       {"zh-Hans", "ENGLISH"},
                                                       {"zh-CN", "ENGLISH"},
                                                       {"zh", "ENGLISH"},
                                                       {"ko", "KOREAN"},
                                                       {"ko-KR", "KOREAN"},
                                                       {"de", "ENGLISH"},
                                                       {"en-US", "ENGLISH"},
                                                       {"", "ENGLISH"},
                                                       {"jav", "ENGLISH"}};
  for (auto& [device, code] : cases) EXPECT_EQ(LocalizationController::CodeFor(device), code) << device;
}

TEST_F(LanguageTest, ALaterControllerIsDestroyedAndTheCodeStays) {
  engine().setDeviceLanguage("ko");
  const char* scene = R"({"objects": [{"name": "L", "components": [{"type": "LocalizationController"}]}]})";
  LoadSceneText(scene, "First");
  Step();
  auto* first = LocalizationController::Instance();
  ASSERT_NE(first, nullptr);
  // The change comes before the second load, so a controller that decided afresh would answer
  // JAPANESE. KOREAN at the end shows that the first decision was kept.
  engine().setDeviceLanguage("ja");
  LoadSceneText(scene, "Second");
  Step();
  EXPECT_EQ(LocalizationController::Instance(), first);
  EXPECT_EQ(first->GetLanguage(), "KOREAN");
}

}  // namespace
}  // namespace er
