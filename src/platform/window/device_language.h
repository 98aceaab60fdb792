// The device language: the operating system's preferred locales, as a language tag ("ja", "zh-TW", "ko-KR").
#pragma once

#include <string>

namespace er {

// A POSIX locale name ("ja_JP.UTF-8", "zh_TW", "C") as a language tag; "" for the neutral locales.
std::string LanguageTagFromPosix(const std::string& locale);
// The first preferred locale of the desktop, else LANG, else "en".
std::string DeviceLanguage();

}  // namespace er
