// The two players by name and the three switches, as the trace shows them.
#include <gtest/gtest.h>

#include "sound/play_bgm.h"
#include "sound/play_se.h"
#include "sound/volume_control.h"
#include "support/game_test.h"

namespace er {
namespace {

const char* kPlayers = R"({"objects": [
  {"name": "SE", "components": [{"type": "AudioSource"}, {"type": "PlaySE", "CorrectSound": "sound/CorrectSound.ogg",
                                 "TapFaucetSound": "sound/TapFaucetSound.ogg"}]},
  {"name": "BGM", "components": [{"type": "AudioSource"}, {"type": "PlayBGM", "audioSource1": "BGM", "BackGroundMusic": "sound/BackGroundMusic.ogg"}]},
  {"name": "Switches", "components": [{"type": "VolumeControl", "SE_ON": "Pics/SeOn", "SE_OFF": "Pics/SeOff",
     "BGM_ON": "Pics/BgmOn", "BGM_OFF": "Pics/BgmOff", "SoundOn": "Pics/On", "SoundOff": "Pics/Off"}]},
  {"name": "Pics", "children": [{"name": "SeOn"}, {"name": "SeOff", "active": false}, {"name": "BgmOn"},
                                {"name": "BgmOff", "active": false}, {"name": "On"}, {"name": "Off", "active": false}]}
]})";

class SoundTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadSceneText(kPlayers);
    Step();
    se = PlaySE::Instance();
    bgm = PlayBGM::Instance();
    vc = Find("Switches")->GetComponent<VolumeControl>();
    ASSERT_TRUE(se && bgm && vc);
  }
  PlaySE* se = nullptr;
  PlayBGM* bgm = nullptr;
  VolumeControl* vc = nullptr;
};

TEST_F(SoundTest, EffectsByNameHeardOnlyWithAClipAndTheSwitchOn) {
  se->PlaySound("CorrectSound");
  se->PlaySound("MoveSound");    // accepted, but no clip in this scene
  se->PlaySound("NoSuchSound");  // not a name of the player
  vc->VolumeChange();
  se->PlaySound("CorrectSound");
  EXPECT_EQ(TraceTexts("se"), (std::vector<std::string>{"CorrectSound", "MoveSound silent", "NoSuchSound silent",
                                                        "CorrectSound silent"}));
  EXPECT_TRUE(Find("Pics/SeOff")->activeSelf());
  EXPECT_FALSE(Find("Pics/SeOn")->activeSelf());
}

TEST_F(SoundTest, FadeOutSEStopsAfterHalfASecondAndRestoresVolume) {
  auto* src = Find("SE")->GetComponent<AudioSource>();
  se->PlaySound("TapFaucetSound");
  se->PlaySound("FadeOutSE");
  WaitSeconds(0.25);
  EXPECT_LT(src->volume(), 1.f);
  EXPECT_GT(src->volume(), 0.f);
  WaitSeconds(0.25);
  EXPECT_FLOAT_EQ(src->volume(), 1.f);
  // With effects off, neither fade nor stop acts: a running effect plays to its end.
  vc->VolumeChange();
  se->PlaySound("FadeOutSE");
  se->PlaySound("StopSound");
  EXPECT_EQ(TraceTexts("se").back(), "StopSound silent");
}

TEST_F(SoundTest, MusicRequestsFollowTheMusicSwitch) {
  auto* src = Find("BGM")->GetComponent<AudioSource>();
  bgm->PlaySound("BackGroundMusic");
  EXPECT_TRUE(src->isPlaying());
  bgm->PlaySound("FadeOutBackGroundMusic");
  WaitSeconds(4);
  EXPECT_FLOAT_EQ(src->volume(), 0.f);
  EXPECT_TRUE(src->isPlaying());  // still playing, silently
  bgm->PlaySound("BackGroundMusic");
  EXPECT_FLOAT_EQ(src->volume(), 1.f);
  vc->BGMVolumeChange();  // off: stops the music at once
  EXPECT_FALSE(src->isPlaying());
  bgm->PlaySound("StopSound");
  bgm->PlaySound("BackGroundMusic");
  EXPECT_FALSE(src->isPlaying());
  vc->BGMVolumeChange();  // on again: the music restarts
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(TraceTexts("bgm"),
            (std::vector<std::string>{"BackGroundMusic", "FadeOutBackGroundMusic", "BackGroundMusic", "StopSound",
                                      "StopSound silent", "BackGroundMusic silent", "BackGroundMusic"}));
}

TEST_F(SoundTest, SwitchFlagsFollowTheLastChangedSwitch) {
  vc->VolumeChange();     // effects off
  vc->BGMVolumeChange();  // music off
  vc->BGMVolumeChange();  // music on
  EXPECT_FALSE(VolumeControl::isVolumeOn);
  EXPECT_TRUE(VolumeControl::isOpeningVolumeOn);
  vc->OpeningVolumeChange();  // all off, stop both players
  EXPECT_FALSE(VolumeControl::isVolumeOn || VolumeControl::isBGMVolumeOn || VolumeControl::isOpeningVolumeOn);
  EXPECT_TRUE(Find("Pics/Off")->activeSelf());
  engine().trace().clear();
  vc->OpeningVolumeChange();  // all on, but no music starts
  EXPECT_TRUE(VolumeControl::isVolumeOn && VolumeControl::isBGMVolumeOn && VolumeControl::isOpeningVolumeOn);
  EXPECT_TRUE(TraceTexts("bgm").empty());
  EXPECT_TRUE(Find("Pics/On")->activeSelf());
}

TEST_F(SoundTest, PlayersLiveAcrossScenesAndDuplicatesDestroyThemselves) {
  LoadSceneText(kPlayers, "Second");
  Step();
  EXPECT_EQ(PlaySE::Instance(), se);
  EXPECT_EQ(PlayBGM::Instance(), bgm);
  int players = 0;
  ForEachObject(*engine().sceneRoot(), [&](SceneObject& o) { players += o.GetComponent<PlaySE>() != nullptr; });
  EXPECT_EQ(players, 0);  // the new scene's copy is gone; the kept one lives on
}

}  // namespace
}  // namespace er
