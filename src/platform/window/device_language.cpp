// Preferred locales through SDL, with LANG as the fallback SDL itself would read.
#include "platform/window/device_language.h"

#include <SDL.h>

#include <cstdlib>

namespace er {

// Both sources of the locale, SDL first and then three environment variables, pass through the
// same cleaning, so an empty or neutral name moves on to the next one and "en" ends the chain.
std::string LanguageTagFromPosix(const std::string& locale) {
  // Cuts off encoding and modifier: "ja_JP.UTF-8" leaves "ja_JP"; without either mark, npos keeps
  // the whole name.
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  if (s.empty() || s == "C" || s == "POSIX") return "";
  for (char& c : s)
    if (c == '_') c = '-';
  return s;
}

std::string DeviceLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string tag;
    if (locales[0].language) {
      tag = locales[0].language;
      if (locales[0].country) tag += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    tag = LanguageTagFromPosix(tag);
    if (!tag.empty()) return tag;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var))
      if (std::string tag = LanguageTagFromPosix(v); !tag.empty()) return tag;
  return "en";
}

}  // namespace er
