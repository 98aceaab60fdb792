// The game's font in the browser: the site carries one subset face per language region (built by the site build).
#include <cstdio>

#include "platform/window/font_finder.h"

namespace er {

std::optional<FontFace> FindGameFont(const std::string& languageTag) {
  FontFace face{"/fonts/game-" + FontRegion(languageTag) + ".otf", 0};
  if (std::FILE* f = std::fopen(face.file.c_str(), "rb")) {
    std::fclose(f);
    return face;
  }
  return std::nullopt;
}

}  // namespace er
