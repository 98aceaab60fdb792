// Which regional glyph shapes a language tag reads best in; the desktop and the web pick faces by it.
#include "platform/window/font_finder.h"

namespace er {

std::string FontRegion(const std::string& tag) {
  const std::string l = tag.substr(0, 2);
  const bool traditional = tag.find("Hant") != std::string::npos || tag.find("TW") != std::string::npos ||
                           tag.find("HK") != std::string::npos || tag.find("MO") != std::string::npos;
  if (l == "ko") return "KR";
  if (l == "zh") return traditional ? "TC" : "SC";
  return "JP";
}

}  // namespace er
