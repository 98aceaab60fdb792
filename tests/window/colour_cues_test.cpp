// Colour clues that hold in greyscale: for every lock the design gives a second cue, the pictures of its colour
// symbols (dial faces, button caps) must differ in shape, not only in colour. Each picture is drawn by the game's
// own SVG loader, turned grey and brought to one brightness and contrast, so two pictures that differ only by
// colour become nearly the same; the stamps keep them apart. (tools/contact-sheet --cues draws the clues
// themselves in greyscale next to their inputs, for a human to look at; CTest runs it too.)
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;
constexpr int kSide = 128;
// Pictures closer than this in shape read as one in greyscale. Measured: the colour-only caps and paints of red
// and blue came to 0.01 to 0.02 and white and yellow to 0.08; with their stamps the closest pair is 0.16.
constexpr double kMinDistance = 0.12;

// The grey levels of a picture at kSide x kSide, standardised (mean 0, spread 1) over its opaque pixels;
// transparent pixels are NaN.
std::vector<float> Standardised(const fs::path& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return {};
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, kSide, kSide);
  SDL_RWclose(rw);
  if (!raw) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  std::vector<float> g(std::size_t(kSide) * kSide, NAN);
  double sum = 0, sq = 0;
  int n = 0;
  for (int y = 0; y < s->h && y < kSide; ++y)
    for (int x = 0; x < s->w && x < kSide; ++x) {
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (p[3] < 200) continue;
      const float v = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
      g[std::size_t(y) * kSide + x] = v;
      sum += v, sq += double(v) * v, ++n;
    }
  SDL_FreeSurface(s);
  const double mean = n ? sum / n : 0, sd = n ? std::sqrt(std::max(1e-6, sq / n - mean * mean)) : 1;
  for (float& v : g)
    if (!std::isnan(v)) v = float((v - mean) / sd);
  return g;
}

// How far apart two standardised pictures are where both are opaque (0: the same shape and shading).
double ShapeDistance(const std::vector<float>& a, const std::vector<float>& b) {
  double d = 0;
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!std::isnan(a[i]) && !std::isnan(b[i])) d += std::abs(a[i] - b[i]), ++n;
  return n ? d / n : 0;
}

const std::set<std::string> kColourWords = {"red", "blue", "yellow", "white", "black", "green"};

// The pictures of a lock's colour symbols that its input view holds (faces "<kind>_<colour>.svg" or caps
// "<view>_button_<colour>_on.svg").
std::vector<std::pair<std::string, fs::path>> SymbolPictures(const nlohmann::json& lock, SceneObject& view,
                                                             const fs::path& data) {
  std::vector<std::string> held;
  ForEachObject(view, [&](SceneObject& o) {
    if (o.image && !o.image->file.empty() && std::find(held.begin(), held.end(), o.image->file) == held.end())
      held.push_back(o.image->file);
  });
  std::vector<std::pair<std::string, fs::path>> out;
  std::set<std::string> symbols;
  for (const auto& in : lock["inputs"]) {
    if (in.contains("symbols"))
      for (const auto& s : in["symbols"]) symbols.insert(s.get<std::string>());
    if (in.contains("symbol")) symbols.insert(in["symbol"].get<std::string>());
  }
  for (const std::string& sym : symbols) {
    if (!kColourWords.count(sym)) continue;
    for (const std::string& f : held)
      if (f.ends_with("_" + sym + ".svg") || f.ends_with("_" + sym + "_on.svg")) {
        out.push_back({sym, data / f});
        break;
      }
  }
  return out;
}

class ColourCuesTest : public testing::GameTest {};

TEST_F(ColourCuesTest, TheColourSymbolsOfEachLockDifferInShapeNotOnlyInColour) {
  const fs::path data = fs::path(ER_SOURCE_DIR) / "data";
  std::ifstream in(data / "design" / "puzzles.json");
  const auto design = nlohmann::json::parse(in);
  LoadDataScene("Stage1Scene");
  int locks = 0, pairs = 0;
  for (const auto& lock : design["locks"]) {
    if (!lock.contains("second_cue")) continue;
    ++locks;
    SceneObject* view = Find("View_" + lock["input_view"].get<std::string>());
    ASSERT_NE(view, nullptr);
    const auto pictures = SymbolPictures(lock, *view, data);
    std::vector<std::vector<float>> grey;
    for (const auto& [sym, file] : pictures) {
      grey.push_back(Standardised(file));
      ASSERT_FALSE(grey.back().empty()) << file;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        ++pairs;
        const double d = ShapeDistance(grey[i], grey[j]);
        EXPECT_GT(d, kMinDistance) << lock["name"] << ": " << pictures[i].first << " and " << pictures[j].first
                                   << " differ only by colour in greyscale (distance " << d << ")";
      }
  }
  EXPECT_EQ(locks, 3) << "the flower, the pins and the mixing chart";
  EXPECT_GE(pairs, 6 + 10) << "the sponge panel's four caps and the palette's five paints";
}

}  // namespace
}  // namespace er
