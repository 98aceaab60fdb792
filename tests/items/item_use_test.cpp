// Item uses: the saves at the tap, every sequence's length to the frame, take-backs, messages and the exit door.
#include <gtest/gtest.h>

#include "core/control_tap_object.h"
#include "items/inventory.h"
#include "items/item_use_table.h"
#include "items/tap_faucet.h"
#include "items/tap_item_use.h"
#include "platform/registry.h"
#include "platform/scene_loader.h"
#include "support/game_test.h"
#include "support/use_pictures.h"
#include "text/text_writer.h"

namespace er {
namespace {

// Every picture of the flag's sequence is given, as the scene must; the sponge and the cover are named here.
testing::UsePictures pictures(const std::string& flg) {
  // target() writes fields for these two names itself, pointing at Pics/Sponge and Pics/Cover, so
  // they are passed here as already provided.
  return testing::PicturesFor(flg, "Pics", {"Stage1_5_4_Image_Sponge", "InitializePanel"});
}

// Builds one TapItemUse object that hides itself when the use is done. The item is Jougi whatever
// the flag, which is why the tests look at hasJougi for all uses. The extra text lands behind the
// last field and must bring its own leading comma, as in ', "OpenPositionName": "1_2"'.
std::string target(const std::string& name, const std::string& flg, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "TapItemUse", "EnableCameraPositionName": "1_1",
     "ItemImage": "Strip/Selected", "ItemName": "Jougi", "Flg": ")" +
         flg + R"(", "PlaySoundName": "CorrectSound",
     "ShowObjects": ["Pics/Shown"], "HideObjects": [")" +
         name + R"("], "TapFaucetObject": "Faucet",
     "PrepareKey_Selected": "Strip/PrepareKeySelected", "InitializePanel": "Pics/Cover",
     "Pencil_Selected": "Strip/PencilSelected", "Stage1_5_4_Image_Sponge": "Pics/Sponge")" +
         pictures(flg).fields + extra + "}]}";
}

// The generated picture objects continue the child list of Pics after Cover, so their text has to
// fit there as further list elements. PlaySE is given clips for two sounds only; other requests
// show up as silent in the trace.
std::string scene(const std::string& flg, const std::string& extra = "") {
  return R"({"objects": [
    {"name": "SE", "components": [{"type": "AudioSource"}, {"type": "PlaySE", "CorrectSound": "c.ogg", "TapeSetSound": "t.ogg"}]},
    {"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
    {"name": "MessageBoard", "active": false, "children": [{"name": "Name", "label": ""}, {"name": "Talk", "label": ""}],
     "components": [{"type": "UIText", "nameText": "MessageBoard/Name", "talkText": "MessageBoard/Talk"}]},
    {"name": "Writer", "components": [{"type": "TextWriter", "uitext": "MessageBoard", "MessageBoard": "MessageBoard"}]},
    {"name": "M", "components": [{"type": "CameraManager"}, {"type": "FadeCommonUI", "MenuButton": "Pics/Menu"}]},
    {"name": "Faucet", "components": [{"type": "TapFaucet", "EnableCameraPositionName": "5_5"}]},
    {"name": "Strip", "children": [{"name": "Selected"}, {"name": "PrepareKeySelected", "active": false},
                                   {"name": "PencilSelected", "active": false}]},
    {"name": "Pics", "children": [{"name": "Shown", "active": false}, {"name": "Menu", "image": ""},
       {"name": "Sponge", "active": false, "image": ""}, {"name": "Cover", "active": false, "image": ""})" +
         pictures(flg).objects + R"(]},
    )" + target("Target", flg, extra) +
         "]}";
}

// The scene depends on the flag under test, so nothing is loaded in SetUp. Tests with several
// cases call SetUp, then write the store, then load, in that order.
class ItemUseTest : public testing::GameTest {
 protected:
  // The remark on the board after one press completes its typing: its table key, or "" when none shows.
  std::string remarkShown() {
    if (!Find("MessageBoard")->activeSelf()) return "";
    // The text is typed out gradually; the press completes it, so that the label can be compared
    // with whole table texts.
    Press();
    const std::string shown = Find("MessageBoard/Talk")->label->text;
    for (const Remark& r : kRemarks)
      if (TextWriter::instance->Text(r.key) == shown) return r.routine;
    // Carries the unmatched text into the failure message instead of passing for "no remark".
    return "unknown: " + shown;
  }
  void load(const std::string& flg, const std::string& extra = "") {
    LoadSceneText(scene(flg, extra), "Stage1Scene");
    Step(2);  // starts, then the remark table arrives
  }
  // Taps the target and returns the seconds until the gate opens again (or -1 within 20 s).
  double tapAndTime() {
    Tap("Target");
    const double t0 = engine().time();
    for (int i = 0; i < 20 * 60; ++i) {
      // Looked at before stepping, so a tap that never closes the gate returns 0 and not the
      // length of a frame.
      if (!ControlTapObject::onGoingEvent) return engine().time() - t0;
      Step();
    }
    // A negative time cannot match any expected length, so a sequence that hangs fails its
    // comparison.
    return -1;
  }
};

TEST_F(ItemUseTest, EverySequenceHoldsTheGateForTheSumOfItsWaits) {
  const struct {
    const char* flg;
    double seconds;
    std::vector<std::pair<const char*, int>> saved;  // needed for the sequence to play
  } cases[] = {
      {"useJougi", 3.5, {}},
      {"resetAircon", 6.0, {}},
      {"usePencilKezuri", 7.5, {}},
      {"useGaban", 2.8, {}},
      {"usePrepareKey", 3.6, {}},
      {"useHose", 2.0, {}},
      {"useFertilizer", 4.3, {}},
      {"useSponge", 8.0, {{"turnOnTheFaucet", 1}}},
      {"useNomiHammer", 10.1, {{"checkStoneStatue", 1}}},
      {"useStatue", 4.5, {}},
      {"useBattery", 6.5, {}},
  };
  for (auto& c : cases) {
    SetUp();
    // Written before the load so that the values are already in the store when the scene starts.
    for (auto& [k, v] : c.saved) prefs().set(k, v);
    load(c.flg);
    // The tolerance is far below one frame of 1/60 second, about 0.0167, so a sequence that is a
    // single frame too long or too short fails.
    EXPECT_NEAR(tapAndTime(), c.seconds, 1e-6) << c.flg;
    EXPECT_EQ(prefs().get(c.flg), 1) << c.flg;
    // get() returns an optional, and an empty one is not equal to 0. The check therefore demands
    // that a 0 was really written, not just that the key is missing.
    EXPECT_EQ(prefs().get("hasJougi"), 0) << c.flg;
    EXPECT_TRUE(Find("Pics/Shown")->activeSelf()) << c.flg << ": the lists apply at the end";
    EXPECT_FALSE(Find("Target")->activeSelf()) << c.flg;
  }
}

TEST_F(ItemUseTest, SavesComeAtTheTapBeforeTheSequenceInOrder) {
  load("useJougi");
  Tap("Target");
  // No frame runs between the tap and this check, so both saves belong to the tap itself. A game
  // that ends mid-sequence then keeps the use.
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"hasJougi=0", "useJougi=1"}));
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
  EXPECT_TRUE(TapItemUse::useItem);
  EXPECT_FALSE(Find("Strip/Selected")->activeSelf());
  // Only the first request is compared, which leaves the later sounds of the sequence open.
  EXPECT_EQ(TraceTexts("se").front(), "CorrectSound");
}

TEST_F(ItemUseTest, ThePencilStaysSelectedAndWritesOnlyResetAircon) {
  load("resetAircon");
  // The time is of no interest here; the call serves to play the sequence to its end.
  tapAndTime();
  EXPECT_TRUE(Find("Strip/Selected")->activeSelf());
  // With this flag down, the next selection on the strip brings the item back instead of treating
  // it as used up.
  EXPECT_FALSE(TapItemUse::useItem);
  EXPECT_EQ(prefs().get("resetAircon"), 1);
  // Asks for a missing key, which is stricter than a stored 0.
  EXPECT_FALSE(prefs().get("usePencil").has_value());
}

// The same three flags play their sequences in the timing test. Here the sponge lacks
// turnOnTheFaucet at 1, the hammer lacks checkStoneStatue at 1, and the hose meets running water,
// so each use is undone within its tap.
TEST_F(ItemUseTest, TakeBacksReturnTheItemSelectedAndSaveTheFlagBack) {
  const struct {
    const char* flg;
    const char* remark;
    bool faucetRunning;
  } cases[] = {
      {"useSponge", "ShowStageMessage_Sponge", false},
      {"useNomiHammer", "ShowStageMessage_NomiHammerNoCheck", false},
      {"useHose", "ShowStageMessage_HoseWater", true},
  };
  for (auto& c : cases) {
    SetUp();
    load(c.flg);
    if (c.faucetRunning) Find("Faucet")->GetComponent<TapFaucet>()->isFlowingWater = true;
    Tap("Target");
    EXPECT_TRUE(Find("Strip/Selected")->activeSelf()) << c.flg;
    EXPECT_FALSE(TapItemUse::useItem) << c.flg;
    // The use flag must be stored as 0, since a missing value would not compare equal.
    EXPECT_EQ(prefs().get(c.flg), 0) << c.flg;
    EXPECT_EQ(prefs().get("hasJougi"), 1) << c.flg;
    // The target is in its own hide list, so its still being there shows that the lists of the use
    // were not applied.
    EXPECT_TRUE(Find("Target")->activeSelf()) << c.flg;
    EXPECT_EQ(remarkShown(), c.remark) << c.flg;
  }
}

TEST_F(ItemUseTest, WithoutTheItemSelectedSomeTargetsRemark) {
  const struct {
    const char* flg;
    std::vector<std::pair<const char*, int>> saved;
    bool prepareKeySelected;
    const char* remark;  // "" for nothing
    // Placed last with a default so that cases without the pencil can leave it out.
    bool pencilSelected = false;
  } cases[] = {
      {"useExitKey", {}, true, "ShowStageMessage_ExitKey"},
      {"useExitKey", {}, false, ""},
      {"useWhitePaper", {}, false, "ShowStageMessage_WhitePaper"},
      {"useSponge", {{"turnOnTheFaucet", 1}}, false, "ShowStageMessage_NoSpongeWithWater"},
      {"useSponge", {{"turnOnTheFaucet", 2}}, false, "ShowStageMessage_NoSponge"},
      {"useBattery", {}, false, "ShowStageMessage_Battery"},
      {"useNomiHammer", {}, false, "ShowStageMessage_NomiHammer"},
      {"resetAircon", {}, false, "ShowStageMessage_Pencil"},
      {"useJougi", {}, false, "ShowStageMessage_Symbols"},
      {"usePencilKezuri", {}, false, "ShowStageMessage_PencilBlunt", true},
      {"usePencilKezuri", {}, false, ""},
      {"useGaban", {}, false, ""},
  };
  for (auto& c : cases) {
    SetUp();
    for (auto& [k, v] : c.saved) prefs().set(k, v);
    load(c.flg);
    // Hiding the selected image is what makes the item count as not selected for the tap.
    Find("Strip/Selected")->SetActive(false);
    // The two exit key cases differ in this alone: the remark comes with the prepare key selected,
    // and nothing comes without it.
    Find("Strip/PrepareKeySelected")->SetActive(c.prepareKeySelected);
    Find("Strip/PencilSelected")->SetActive(c.pencilSelected);
    Step();
    Tap("Target");
    EXPECT_EQ(remarkShown(), c.remark) << c.flg;
    // A remark must not touch the store, or a tap without the item could count as progress.
    EXPECT_TRUE(TraceTexts("save").empty()) << c.flg;
  }
}

TEST_F(ItemUseTest, APlainUseHidesAtOnceAndMovesTheViewHalfASecondLater) {
  // OpenPositionName gives the use a view to move to; the other scenes here leave it out.
  load("useWhitePaper", R"(, "OpenPositionName": "1_2")");
  Tap("Target");
  const double t0 = engine().time();
  // Checked without a step in between: a use that has no sequence applies its lists inside the
  // tap, whereas the timed ones wait for their end.
  EXPECT_FALSE(Find("Target")->activeSelf());
  EXPECT_TRUE(Find("Pics/Shown")->activeSelf());
  WaitSeconds(1);
  EXPECT_NEAR(TimeOf("view", "1_2"), t0 + 0.5, 1e-9);
}

TEST_F(ItemUseTest, TheExitDoorSavesTheClearAndLoadsTheEnding) {
  load("useExitKey");
  Tap("Target");
  const double t0 = engine().time();
  // The clear is stored at the tap, 6.8 seconds before the ending loads, so leaving the game
  // during the sequence does not lose it.
  EXPECT_EQ(TraceTexts("save"),
            (std::vector<std::string>{"hasJougi=0", "useExitKey=1", "isClearedStage1=1", "isGoingOnGame=0"}));
  WaitSeconds(7);
  EXPECT_NEAR(TimeOf("load", "EndingScene"), t0 + 6.8, 1e-9);
}

TEST_F(ItemUseTest, ASceneLeavingOutAPictureOfTheSequenceDoesNotLoad) {
  const struct {
    const char* flg;
    const char* left;  // the picture the scene does not give
  } cases[] = {
      {"useGaban", "Stage1_5_18_Image_Light"},
      {"useNomiHammer", "Stage1_7_10_Image_Hammer2"},  // faded and swayed, never shown plainly
      {"useExitKey", "InitializePanel"},
  };
  for (auto& c : cases) {
    std::string text = scene(c.flg);
    // Includes the comma in front and the quote that opens the value, so that cutting from here
    // leaves valid JSON behind.
    const std::string field = std::string(", \"") + c.left + "\": \"";
    const auto at = text.find(field);
    // Stops the test if the field is not there, as erasing from npos would throw.
    ASSERT_NE(at, std::string::npos) << c.flg;
    // Cuts through the closing quote of the value. For ', "InitializePanel": "Pics/Cover"' the
    // pattern has 22 characters and the value 10, so with the last quote 33 are removed.
    text.erase(at, text.find('"', at + field.size()) + 1 - at);
    std::vector<std::string> errors;
    // Qualified because the fixture inherits a LoadSceneText of its own that would hide this one,
    // and this overload hands back the load errors.
    EXPECT_EQ(er::LoadSceneText(text, "Stage1Scene.json", errors), nullptr) << c.flg;
    ASSERT_EQ(errors.size(), 1u) << c.flg;
    // The message has to name the object, the flag and the picture, so that whoever edits the
    // scene can find the gap.
    EXPECT_NE(errors[0].find("'Target'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.flg), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.left), std::string::npos) << errors[0];
  }
}

TEST_F(ItemUseTest, EverySequenceOfTheTableIsStartableByName) {
  const TypeInfo* t = Registry::get().find("TapItemUse");
  ASSERT_NE(t, nullptr);
  int sequences = 0;
  for (const ItemUseRow& r : ItemUses()) {
    // Rows without a sequence are plain uses and have no routine to look up.
    if (r.sequence.empty()) continue;
    ++sequences;
    EXPECT_TRUE(t->routines.count(std::string(r.sequence))) << r.sequence;
    // Each object that a step works on must be a registered field, or a scene would have no way to
    // supply it.
    for (const std::string& f : ObjectFields(r.steps)) EXPECT_NE(t->field(f), nullptr) << r.flag << " " << f;
  }
  // Guards against rows vanishing from the table, since the loop above would pass on an empty one.
  EXPECT_EQ(sequences, 12);
}

TEST_F(ItemUseTest, ASequenceStartedByNamePlaysItsRow) {
  load("useGaban");
  // Goes past the tap and its checks, so what follows comes from the sequence alone.
  Find("Target")->GetComponent<TapItemUse>()->StartRoutine("UseGaban");
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
  // Just past the 2.8 seconds this sequence holds the gate.
  WaitSeconds(3);
  EXPECT_TRUE(Find("Pics/Stage1_5_18_Image_Light")->activeSelf());
  EXPECT_EQ(TraceTexts("se"), (std::vector<std::string>{"CorrectSound", "BoxOpen2Sound silent"}));
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
}

}  // namespace
}  // namespace er

namespace er {
namespace {

// A stage with the start-up: the ruler's slot, its use target and what the use changes, as lists of the start-up.
const std::string kRestartStage = R"({"objects": [
  {"name": "M", "components": [{"type": "Action"}, {"type": "Item"}, {"type": "CameraManager"},
    {"type": "InitializeStatus", "Jougi": "Strip/NA_Jougi", "SO_useJougi": ["View/RulerSet"], "HO_useJougi": ["Target"],
     "SO_getJougi": [], "ENObjects": [], "JPObjects": [], "CTObjects": [], "KRObjects": []}]},
  {"name": "Strip", "children": [{"name": "NA_Jougi", "active": false}, {"name": "Sel_Jougi", "active": false}]},
  {"name": "View", "children": [{"name": "RulerSet", "active": false})" +
                                  testing::PicturesFor("useJougi", "View").objects + R"(]},
  {"name": "Target", "components": [{"type": "TapItemUse", "EnableCameraPositionName": "1_1", "ItemImage": "Strip/Sel_Jougi",
    "ItemName": "Jougi", "Flg": "useJougi", "ShowObjects": ["View/RulerSet"], "HideObjects": ["Target"])" +
                                  testing::PicturesFor("useJougi", "View").fields + "}]}]}";

using ItemRestartTest = testing::GameTest;

TEST_F(ItemRestartTest, ARestartMidSequenceComesBackWithTheUseDone) {
  // The store has to say that the ruler is owned before the load, because the start-up shows its
  // strip slot from these values.
  prefs().set("getJougi", 1);
  prefs().set("hasJougi", 1);
  LoadSceneText(kRestartStage, "Stage1Scene");
  Step();
  EXPECT_TRUE(Find("Strip/NA_Jougi")->activeSelf());
  // Swaps the two images by hand, as the strip in this scene has no selection components to tap.
  Find("Strip/NA_Jougi")->SetActive(false);  // selected
  Find("Strip/Sel_Jougi")->SetActive(true);
  WaitSeconds(3);  // past the start-up cover
  Tap("Target");
  // The ruler's sequence lasts 3.5 seconds, so its final show and hide lists have not been applied
  // yet.
  WaitSeconds(1.5);  // in the middle of the sequence
  // Without an event still running, the restart would interrupt nothing and the checks below would
  // prove nothing.
  ASSERT_TRUE(ControlTapObject::onGoingEvent);
  ResetProcess();  // the process dies; the store stays
  LoadSceneText(kRestartStage, "Stage1Scene");
  Step();
  EXPECT_EQ(prefs().get("useJougi"), 1);
  // The tap had already stored hasJougi as 0, so the start-up does not hand the ruler out again.
  EXPECT_FALSE(Find("Strip/NA_Jougi")->activeSelf());
  EXPECT_FALSE(Find("Strip/Sel_Jougi")->activeSelf());
  // The interrupted sequence never got to show this. It comes from the start-up's own list for
  // useJougi, which has to agree with the target's lists.
  EXPECT_TRUE(Find("View/RulerSet")->activeSelf());
  EXPECT_FALSE(Find("Target")->activeSelf());
  // A gate left shut by the lost sequence would block further taps, as no routine remains to open
  // it.
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
}

}  // namespace
}  // namespace er
