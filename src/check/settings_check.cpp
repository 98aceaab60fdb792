// The settings file against the game's own rules for every setting it reads.
#include "check/settings_check.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "ads/interstitial_slot.h"
#include "platform/settings.h"

namespace er::check {

void CheckSettingsFile(const std::string& file, Report& report) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report.add(file, "", "", "cannot be read");
    return;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const SettingProblem& p : Settings::Check(text)) report.add(file, "", p.key, p.message);
  // The slots name their own unit settings; each must be one the settings rules know.
  for (const char* unit : {ShowInterstitialAds::kKind.unitSetting, ShowInterstitialAdsForHome::kKind.unitSetting,
                           ShowInterstitialAdsForStage::kKind.unitSetting})
    for (const SettingProblem& p : Settings::Check(R"({"ads": {")" + std::string(unit).substr(4) + R"(": 1}})"))
      if (p.key == unit && p.message.rfind("is not a setting", 0) == 0)
        report.add(file, "", unit, "an ad slot reads this setting, but the settings rules do not know it");
}

}  // namespace er::check
