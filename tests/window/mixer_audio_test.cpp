// The SDL2_mixer sound backend on SDL's dummy audio driver: overlapping one-shots per source, music, missing clips.
#include "platform/window/mixer_audio.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "support/game_test.h"

namespace er {
namespace {

// A mono 16-bit WAV of a quiet tone.
void WriteWav(const std::filesystem::path& path, double seconds) {
  // Two seconds at this rate give n = 44100 samples, or 88200 bytes of data at two bytes each.
  const int rate = 22050, n = int(rate * seconds);
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size counts what follows this field: 36 bytes of headers plus the samples, 88236 for
  // a two-second clip.
  u32(36 + n * 2);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(n * 2);
  // A step of 0.05 radians per sample is a tone of about 175 Hz, and a peak of 3000 is under a
  // tenth of the 16-bit range.
  for (int i = 0; i < n; ++i) u16(std::uint16_t(std::int16_t(3000 * std::sin(i * 0.05))));
}

class MixerAudioTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The driver has to be chosen before MixerAudio is constructed below, since the device is
    // expected to be open by the time ok() is asked.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes running side by side out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("er-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_ / "sound");
    // Two seconds is long enough for a clip to be still playing when the checks look at it.
    WriteWav(dir_ / "sound/Ding.wav", 2.0);
    WriteWav(dir_ / "sound/Tune.wav", 2.0);
    audio_ = std::make_unique<MixerAudio>(dir_.string());
    ASSERT_TRUE(audio_->ok()) << "the dummy audio driver should open";
  }
  void TearDown() override {
    // The mixer goes before the folder its clips come from. When a test has moved audio_ away,
    // this reset does nothing.
    audio_.reset();
    std::filesystem::remove_all(dir_);
    GameTest::TearDown();
  }
  std::filesystem::path dir_;
  std::unique_ptr<MixerAudio> audio_;
  // Sources are told apart by address, so the numbers are never read.
  const int effects_ = 1, other_ = 2, music_ = 3;  // stand-ins for three sources
};

TEST_F(MixerAudioTest, OneShotsOverlapAndStopTogetherPerSource) {
  const AudioClip ding{"sound/Ding.wav"};
  for (int i = 0; i < 20; ++i) audio_->playOneShot(&effects_, ding, 1);  // more than the channels first made
  audio_->playOneShot(&other_, ding, 1);
  EXPECT_EQ(audio_->channelsPlaying(&effects_), 20);
  audio_->setVolume(&effects_, 0.5f);  // a fade moves every one-shot of the source
  // Passing -1 to Mix_AllocateChannels and Mix_Volume only queries. Full volume is 128, so 0.5
  // reads back as 64.
  int half = 0, full = 0;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch)) (Mix_Volume(ch, -1) == 64 ? half : full) += 1;
  EXPECT_EQ(half, 20);
  EXPECT_EQ(full, 1) << "the other source keeps its volume";
  audio_->stop(&effects_);
  EXPECT_EQ(audio_->channelsPlaying(&effects_), 0);
  EXPECT_EQ(audio_->channelsPlaying(&other_), 1) << "another source's one-shot plays on";
}

TEST_F(MixerAudioTest, MusicPlaysPausesResumesFadesAndStops) {
  audio_->play(&music_, AudioClip{"sound/Tune.wav"}, 1, true);
  EXPECT_TRUE(audio_->playsMusic(&music_));
  audio_->pause(&music_);
  EXPECT_TRUE(audio_->musicPaused());
  audio_->resume(&music_);
  EXPECT_FALSE(audio_->musicPaused());
  audio_->setVolume(&music_, 0.25f);
  // A quarter of 128.
  EXPECT_EQ(audio_->musicVolume(), 32);
  audio_->stop(&effects_);  // stopping another source leaves the music alone
  EXPECT_TRUE(audio_->playsMusic(&music_));
  audio_->stop(&music_);
  EXPECT_FALSE(audio_->playsMusic(&music_));
}

TEST_F(MixerAudioTest, AMissingClipStaysSilentWithOneLogLine) {
  audio_->playOneShot(&effects_, AudioClip{"sound/Nothing.ogg"}, 1);
  audio_->playOneShot(&effects_, AudioClip{"sound/Nothing.ogg"}, 1);
  audio_->play(&music_, AudioClip{"sound/NoMusic.ogg"}, 1, true);
  audio_->playOneShot(&effects_, AudioClip{}, 1);  // no clip set: nothing, and nothing to say
  EXPECT_EQ(audio_->channelsPlaying(&effects_), 0);
  EXPECT_FALSE(audio_->playsMusic(&music_));
  const auto logs = TraceTexts("log");
  // Two lines for four calls: the repeated one-shot adds none, and neither does the empty clip.
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].find("sound/Nothing.ogg"), std::string::npos);
  EXPECT_NE(logs[1].find("sound/NoMusic.ogg"), std::string::npos);
}

TEST_F(MixerAudioTest, AudioSourcesOfTheGameReachTheMixer) {
  LoadSceneText(R"({"objects": [{"name": "Player", "components": [{"type": "AudioSource", "loop": true}]}]})");
  auto* src = Find("Player")->GetComponent<AudioSource>();
  // The engine owns the mixer from here and audio_ is null, so the test reaches it through the
  // engine.
  engine().setAudio(std::move(audio_));
  auto& mixer = static_cast<MixerAudio&>(engine().audio());
  src->clip = AudioClip{"sound/Tune.wav"};
  src->Play();
  EXPECT_TRUE(mixer.playsMusic(src));
  src->PlayOneShot(AudioClip{"sound/Ding.wav"});
  // The looping tune plays as music and is not counted among the one-shot channels.
  EXPECT_EQ(mixer.channelsPlaying(src), 1);
  src->Stop();
  EXPECT_FALSE(mixer.playsMusic(src));
  EXPECT_EQ(mixer.channelsPlaying(src), 0);
  ResetProcess();
  // The mixer reference must not be used once the engine's audio is replaced.
  engine().setAudio(std::make_unique<SilentAudio>());
}

}  // namespace
}  // namespace er
