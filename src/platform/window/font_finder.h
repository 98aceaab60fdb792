// Finds, through fontconfig, a system font with Latin, Japanese, Traditional Chinese and Korean glyphs.
#pragma once

#include <optional>
#include <string>

namespace er {

struct FontFace {
  std::string file;
  int index = 0;  // face inside a font collection
};

// The language region whose glyph shapes suit a language tag: "KR", "TC" (traditional Chinese), "SC"
// (simplified Chinese) or "JP" (Japanese, and every other language).
std::string FontRegion(const std::string& languageTag);

// The face suited to a language tag ("ja", "zh-TW", "ko"): its regional glyph shapes, all four scripts covered.
// Falls back to any font covering the scripts, then any font at all; nothing when fontconfig finds none.
std::optional<FontFace> FindGameFont(const std::string& languageTag);

}  // namespace er
