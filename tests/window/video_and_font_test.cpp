// Video frames decoded on the clock (IVF and dav1d), the IVF reader's checks, and the font found for each language.
#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/window/font_finder.h"
#include "platform/window/ivf_reader.h"
#include "platform/window/video_decoder.h"
#include "support/game_test.h"

namespace er {
namespace {

// Checks video playback, the IVF container reader and the font choice against known data. The
// video tests open a short two-colour clip, move its clock with advance() and read the centre
// pixel to tell which half is showing. The reader test takes the same clip's bytes, changes a
// field or cuts the length, and looks for the matching reason. The font test opens the face found
// for a language tag and asks it for glyphs of several scripts.
std::array<int, 3> CentrePixel(const VideoDecoder& d) {
  // Pixels are four bytes each in rows without padding: for 64 x 48 the index is (24 * 64 + 32) *
  // 4 = 6272.
  const std::size_t i = (std::size_t(d.height() / 2) * d.width() + d.width() / 2) * 4;
  return {d.rgba()[i], d.rgba()[i + 1], d.rgba()[i + 2]};
}

void ExpectNear(std::array<int, 3> got, std::array<int, 3> want) {
  // Lossy coding shifts the colours a little. Yellow and cyan differ by 220 in red and 200 in
  // blue, so a tolerance of 24 cannot mistake one for the other.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 24) << "channel " << k;
}

// 0.5 s of yellow, then 0.5 s of cyan, at 10 frames a second, 64 x 48, AV1 in IVF; made with
//   ffmpeg -f lavfi -i
//   "color=c=0xF0DC14:s=64x48:r=10:d=0.5[a];color=c=0x14C8DC:s=64x48:r=10:d=0.5[b];[a][b]concat=n=2:v=1"
//     -frames:v 10 -c:v libaom-av1 -crf 20 -b:v 0 -cpu-used 6 -g 5 -threads 1 -pix_fmt yuv420p -f ivf
const std::string kTwoColours = std::string(ER_SOURCE_DIR) + "/tests/window/data/video/yellow_then_cyan.ivf";

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override { file_ = kTwoColours; }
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
  // The clock adds up: 0.31 s falls in frame 3, still yellow, and the next step lands in frame 6,
  // past the change at frame 5.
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
  const std::string dir = std::filesystem::temp_directory_path() / ("er-video-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string why;
  std::string good = Bytes(file_);
  std::string vp9 = good;
  vp9.replace(8, 4, "VP90");
  // Every frame's data spoilt, the container left whole.
  std::string garbled = good;
  IvfReader index;
  ASSERT_TRUE(index.parse(good, why)) << why;
  // Only the frames' own bytes change, so sizes and timestamps still parse and the failure has to
  // come from decoding.
  for (const IvfReader::Frame& f : index.frames())
    for (std::size_t i = f.offset; i < f.offset + f.size; ++i) garbled[i] = char(0xA5 ^ i);
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"text", "not a video", "not an IVF file"},
      {"another codec", vp9, "\"VP90\", not AV1"},
      {"garbled frames", garbled, "no picture could be decoded"},
  };
  VideoDecoder d;
  EXPECT_FALSE(d.open(dir + "/none.ivf", false, why));
  EXPECT_EQ(why, "cannot be opened");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string f = dir + "/video.ivf";
    std::ofstream(f, std::ios::binary) << c.bytes;
    VideoDecoder v;
    why.clear();
    EXPECT_FALSE(v.open(f, false, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  std::filesystem::remove_all(dir);
}

// Every size in an IVF file is checked against what is left of it before anything is read.
TEST(IvfReaderTest, SizesThatLeaveTheFileAreRefused) {
  const std::string good = Bytes(kTwoColours);
  // The file header takes 32 bytes and the first frame's header 12, so frame data starts at 44. A
  // clip that cannot be read gives an empty string and stops here.
  ASSERT_GT(good.size(), 44u);
  IvfReader ok;
  std::string why;
  ASSERT_TRUE(ok.parse(good, why)) << why;
  EXPECT_EQ(ok.fourcc(), "AV01");
  EXPECT_EQ(ok.width(), 64);
  EXPECT_EQ(ok.height(), 48);
  EXPECT_DOUBLE_EQ(ok.tick(), 0.1);
  ASSERT_EQ(ok.frames().size(), 10u);
  EXPECT_EQ(ok.frames().front().offset, 44u);
  // The last frame ends exactly at the end of the file, which is why dropping one byte below must
  // hit frame 9.
  EXPECT_EQ(ok.frames().back().offset + ok.frames().back().size, good.size());
  for (std::size_t i = 0; i < ok.frames().size(); ++i) EXPECT_EQ(ok.frames()[i].pts, std::int64_t(i));
  // Overwrites four bytes at an offset, lowest byte first. At 4 this covers two 16-bit fields:
  // 0x00200001 sets version 1 and header size 32, and 0xffff << 16 sets version 0 and header size
  // 65535.
  auto with = [&](std::size_t at, std::uint32_t v) {
    std::string b = good;
    for (int k = 0; k < 4; ++k) b[at + std::size_t(k)] = char((v >> (8 * k)) & 0xff);
    return b;
  };
  // The frame size 0xfffffff0 tries an overflow: added to offset 44 in 32 bits it would wrap to 28
  // and seem to fit.
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not an IVF file"},
      {"cut in its header", good.substr(0, 31), "not an IVF file"},
      {"a later version", with(4, 0x00200001), "IVF version 1 is not known"},
      {"a header larger than the file", with(4, std::uint32_t(0xffff) << 16), "header size (65535) does not fit"},
      {"no time base", with(16, 0), "time base (1/0) is not a time"},
      {"no frames", good.substr(0, 32), "no frames"},
      {"a frame header cut off", good.substr(0, 40), "frame 0 is cut off in its header"},
      {"a frame larger than the file", with(32, 0xfffffff0u), "frame 0 claims 4294967280 bytes"},
      {"an empty frame", with(32, 0), "frame 0 claims 0 bytes"},
      {"the last frame cut short", good.substr(0, good.size() - 1), "frame 9 claims"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IvfReader r;
    why.clear();
    EXPECT_FALSE(r.parse(c.bytes, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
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
    // The region is looked for only in Noto family names; a face of another family has to pass
    // just the glyph check.
    if (family.find("Noto") != std::string::npos) {
      EXPECT_NE(family.find(region), std::string::npos) << tag << ": " << family;
    }
    // One Latin letter, one hiragana, one Han character and one Hangul syllable: whichever region
    // is chosen, the face must have all four.
    for (Uint32 ch : {Uint32('A'), Uint32(0x3042), Uint32(0x7E41), Uint32(0xD55C)})
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, ch)) << tag << " lacks U+" << std::hex << ch;
    TTF_CloseFont(f);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace er
