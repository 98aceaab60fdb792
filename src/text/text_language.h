// Which language folder of the text tables the run's language code reads.
#pragma once

#include <string>

namespace er {

// "JAPANESE" -> "ja", "CHINESE_TRADITIONAL" -> "zh_TW", "KOREAN" -> "ko"; every other code -> "en".
std::string TextFolderFor(const std::string& languageCode);

// Points the platform's text tables at the language the language controller chose.
void UseLanguageCodeForTextTables();

}  // namespace er
