// The settings the game reads, by their dotted paths, each required as a non-empty text.
#include "check/settings_check.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "ads/interstitial_slot.h"

namespace er::check {

void CheckSettingsFile(const std::string& file, Report& report) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report.add(file, "", "", "cannot be read");
    return;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  } catch (const nlohmann::json::exception& e) {
    report.add(file, "", "", std::string("not valid JSON: ") + e.what());
    return;
  }
  if (!doc.is_object()) {
    report.add(file, "", "", "must hold an object of sections");
    return;
  }
  const std::vector<std::string> paths = {
      "ads.banner", ShowInterstitialAds::kKind.unitSetting, ShowInterstitialAdsForHome::kKind.unitSetting,
      ShowInterstitialAdsForStage::kKind.unitSetting, "ads.rewarded", "ads.appOpen", "links.storePage",
      "links.messagingChannel", "bugReport.endpoint"};
  for (const std::string& path : paths) {
    const nlohmann::json* cur = &doc;
    size_t pos = 0;
    while (cur && pos <= path.size()) {
      size_t dot = path.find('.', pos);
      const std::string part = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
      auto it = cur->is_object() ? cur->find(part) : cur->end();
      cur = cur->is_object() && it != cur->end() ? &*it : nullptr;
      if (dot == std::string::npos) break;
      pos = dot + 1;
    }
    if (!cur || !cur->is_string() || cur->get<std::string>().empty())
      report.add(file, "", path, "the game reads this setting as a text, but the file has none");
  }
  if (auto* t = doc.contains("bugReport") && doc["bugReport"].is_object() && doc["bugReport"].contains("timeoutSeconds")
                    ? &doc["bugReport"]["timeoutSeconds"]
                    : nullptr;
      t && (!t->is_number() || t->get<double>() <= 0))
    report.add(file, "", "bugReport.timeoutSeconds", "must be a number of seconds above 0");
}

}  // namespace er::check
