// The link from the language code to the text tables: asked at each fetch, so it follows the live controller.
#include "text/text_language.h"

#include "language/localization_controller.h"
#include "platform/text_table.h"

namespace er {

std::string TextFolderFor(const std::string& code) {
  if (code == "JAPANESE") return "ja";
  if (code == "CHINESE_TRADITIONAL") return "zh_TW";
  if (code == "KOREAN") return "ko";
  return "en";
}

void UseLanguageCodeForTextTables() {
  TextTable::setLanguageSource([] {
    auto* c = LocalizationController::Instance();
    return TextFolderFor(c ? c->GetLanguage() : std::string());
  });
}

}  // namespace er
