// Video frames decoded on the clock through FFmpeg, and the font found for each language.
#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/window/font_finder.h"
#include "platform/window/video_decoder.h"
#include "support/game_test.h"
#include "window/video_fixture.h"

namespace er {
namespace {

std::array<int, 3> CentrePixel(const VideoDecoder& d) {
  const std::size_t i = (std::size_t(d.height() / 2) * d.width() + d.width() / 2) * 4;
  return {d.rgba()[i], d.rgba()[i + 1], d.rgba()[i + 2]};
}

void ExpectNear(std::array<int, 3> got, std::array<int, 3> want) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 24) << "channel " << k;
}

class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = (std::filesystem::temp_directory_path() / ("er-video-" + std::to_string(getpid()) + ".mkv")).string();
    // 0.5 s of yellow, then 0.5 s of cyan, at 10 frames a second.
    ASSERT_EQ(testing::WriteTestVideo(file_, {{{240, 220, 20}, 5}, {{20, 200, 220}, 5}}), "");
  }
  void TearDown() override { std::filesystem::remove(file_); }
  std::string file_;
};

TEST_F(VideoDecoderTest, FramesFollowTheClock) {
  VideoDecoder d;
  std::string why;
  ASSERT_TRUE(d.open(file_, false, why)) << why;
  EXPECT_EQ(d.width(), 64);
  EXPECT_EQ(d.height(), 48);
  EXPECT_TRUE(d.advance(0)) << "the first frame is new once";
  ExpectNear(CentrePixel(d), {240, 220, 20});
  EXPECT_FALSE(d.advance(0.01)) << "no frame is due yet";
  d.advance(0.3);
  ExpectNear(CentrePixel(d), {240, 220, 20});
  d.advance(0.3);  // 0.61 s
  ExpectNear(CentrePixel(d), {20, 200, 220});
  EXPECT_FALSE(d.finished());
  d.advance(1.0);
  EXPECT_TRUE(d.finished()) << "a video that does not loop ends";
  ExpectNear(CentrePixel(d), {20, 200, 220});  // showing its last frame
}

TEST_F(VideoDecoderTest, ALoopingVideoStartsOver) {
  VideoDecoder d;
  std::string why;
  ASSERT_TRUE(d.open(file_, true, why)) << why;
  d.advance(0.7);
  ExpectNear(CentrePixel(d), {20, 200, 220});
  d.advance(0.5);  // 1.2 s: 0.2 s into the second round
  EXPECT_FALSE(d.finished());
  ExpectNear(CentrePixel(d), {240, 220, 20});
}

TEST_F(VideoDecoderTest, AMissingOrBrokenFileSaysWhy) {
  const std::string broken = file_ + ".txt";
  { std::ofstream(broken) << "not a video"; }
  for (const std::string& f : {file_ + ".none", broken}) {
    VideoDecoder d;
    std::string why;
    EXPECT_FALSE(d.open(f, false, why)) << f;
    EXPECT_FALSE(why.empty());
  }
  std::filesystem::remove(broken);
}

TEST(FontFinderTest, EachLanguageGetsItsRegionalFaceWithAllScripts) {
  if (!FindGameFont("en")) GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk)";
  ASSERT_EQ(TTF_Init(), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"en", "JP"}, {"ja-JP", "JP"}, {"zh-TW", "TC"}, {"zh-Hant", "TC"}, {"ko-KR", "KR"}};
  for (auto [tag, region] : cases) {
    const auto face = FindGameFont(tag);
    ASSERT_TRUE(face) << tag;
    TTF_Font* f = TTF_OpenFontIndex(face->file.c_str(), 20, face->index);
    ASSERT_NE(f, nullptr) << face->file;
    const std::string family = TTF_FontFaceFamilyName(f);
    if (family.find("Noto") != std::string::npos) {
      EXPECT_NE(family.find(region), std::string::npos) << tag << ": " << family;
    }
    for (Uint32 ch : {Uint32('A'), Uint32(0x3042), Uint32(0x7E41), Uint32(0xD55C)})
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, ch)) << tag << " lacks U+" << std::hex << ch;
    TTF_CloseFont(f);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace er
