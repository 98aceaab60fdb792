// Font lookup by family preference and character coverage.
#include "platform/window/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <vector>

namespace er {

namespace {

// One character of each script the game's texts use.
constexpr FcChar32 kProbe[] = {'A', 0x3042 /* hiragana a */, 0x7E41 /* traditional "complex" */,
                               0xD55C /* hangul han */};

bool coversAll(FcPattern* font) {
  FcCharSet* cs = nullptr;
  // The character set still belongs to the pattern and must not be freed here.
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch) return false;
  for (FcChar32 c : kProbe)
    if (!FcCharSetHasChar(cs, c)) return false;
  return true;
}

std::optional<FontFace> match(const char* family, const char* lang, bool needCoverage) {
  FcPattern* pat = FcPatternCreate();
  if (family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (lang) FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
  // FcFontMatch expects both substitutions to have been applied to the pattern: first the
  // configured rules, then defaults for what is still unset.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* font = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!font) return std::nullopt;
  std::optional<FontFace> out;
  FcChar8* file = nullptr;
  int index = 0;
  // fontconfig answers with the nearest font even when the asked family is not installed, so the
  // coverage is checked on the font it really found.
  if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && (!needCoverage || coversAll(font))) {
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // file points into the font pattern, so the path is copied into the FontFace before the
    // pattern is destroyed.
    out = FontFace{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(font);
  return out;
}

}  // namespace

std::optional<FontFace> FindGameFont(const std::string& tag) {
  if (!FcInit()) return std::nullopt;
  const std::string region = FontRegion(tag);
  // The regional face first, so that shared characters take the reader's own shapes.
  std::vector<std::pair<const char*, const char*>> tries;
  if (region == "KR") tries.push_back({"Noto Sans CJK KR", "ko"});
  else if (region == "TC") tries.push_back({"Noto Sans CJK TC", "zh-tw"});
  else if (region == "SC") tries.push_back({"Noto Sans CJK SC", "zh-cn"});
  // Tried for every region: "zh-TW" asks for the TC face, then this one, then whatever family
  // fontconfig prefers for Japanese.
  tries.push_back({"Noto Sans CJK JP", "ja"});
  tries.push_back({nullptr, "ja"});
  for (auto [family, lang] : tries)
    if (auto f = match(family, lang, true)) return f;
  // No candidate covered all the probe characters, so any font with a file will do, even if some
  // texts lack glyphs.
  return match(nullptr, nullptr, false);
}

}  // namespace er
