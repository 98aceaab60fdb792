// Stage remarks: started by name, shown inside the gate, completed by one tap and dismissed by the next.
#include "text/text_writer.h"

#include "core/control_tap_object.h"
#include "text_test.h"

namespace er::testing {
namespace {

// Drives the stage remarks through a small scene with one writer, one message board and three hot
// spots. A remark begins either when a test passes a routine name to the writer or when it taps a
// hot spot. Frames are then stepped by hand, and the tests read the board's labels, the trace and
// the static ControlTapObject::onGoingEvent, which is true while a remark is under way. A
// completing press turns the board's playing flag false only one frame later, so a frame has to
// pass before the press that dismisses.
std::string StageScene(const std::string& extraObjects = "") {
  return R"({"objects": [
    {"name": "LocalizationController", "components": [{"type": "LocalizationController"}]},
    {"name": "PlaySE", "components": [{"type": "AudioSource"}, {"type": "PlaySE"}]},
    {"name": "Cameras", "components": [{"type": "CameraManager"}]},
    {"name": "MessageBoard", "active": false, "children": [{"name": "Name", "label": ""}, {"name": "Talk", "label": ""}],
     "components": [{"type": "UIText", "nameText": "MessageBoard/Name", "talkText": "MessageBoard/Talk"}]},
    {"name": "Writer", "components": [{"type": "TextWriter", "uitext": "MessageBoard", "MessageBoard": "MessageBoard"}]},
    {"name": "HotSpot_Error", "hitArea": true,
     "components": [{"type": "TapMessageShow", "EnableCameraPositionName": "1_1", "MessageOverview": "Text_Error"}]},
    {"name": "HotSpot_Fruits", "hitArea": true,
     "components": [{"type": "TapMessageShow", "EnableCameraPositionName": "1_1", "MessageOverview": "Text_Fruits"}]},
    {"name": "HotSpot_Houki", "hitArea": true,
     "components": [{"type": "TapMessageShow", "EnableCameraPositionName": "1_1", "MessageOverview": "Text_Houki"}]})" +
         extraObjects + "]}";
}

class TextWriterTest : public TextTest {
 protected:
  // The language is set before the scene loads, so the table that arrives is the one for that
  // language. A non-empty extra must begin with a comma, because it is appended straight after the
  // last object of the array.
  void start(const std::string& language = "en", const std::string& extra = "") {
    engine().setDeviceLanguage(language);
    LoadSceneText(StageScene(extra));
    Step(2);  // starts, then the table arrives
    writer = TextWriter::instance;
    ASSERT_NE(writer, nullptr);
    board = Find("MessageBoard")->GetComponent<UIText>();
  }
  bool boardShown() { return Find("MessageBoard")->activeSelf(); }
  TextWriter* writer = nullptr;
  UIText* board = nullptr;
};

TEST_F(TextWriterTest, EveryRemarkIsStartableByItsNameAndShowsItsOwnText) {
  start();
  for (const Remark& r : kRemarks) {
    SCOPED_TRACE(r.routine);
    // Emptied for each remark, so that the comparison with a one-entry list below sees this
    // remark's text alone.
    engine().trace().clear();
    ASSERT_TRUE(writer->StartRoutine(r.routine));
    EXPECT_TRUE(boardShown());
    EXPECT_TRUE(ControlTapObject::onGoingEvent);
    DismissNextText(board);
    EXPECT_FALSE(boardShown());
    EXPECT_FALSE(ControlTapObject::onGoingEvent);
    // Two keys have fixture texts of their own. For the others substr(5) drops "Text_" and a
    // question mark is added, so Text_Houki would give "Houki?".
    const std::string text = std::string(r.key) == "Text_Error"    ? "Oops 😀"
                             : std::string(r.key) == "Text_Fruits" ? "Fruit"
                                                                   : std::string(r.key).substr(5) + "?";
    EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessageBoard Me: \"" + text + "\""});
  }
  EXPECT_FALSE(writer->StartRoutine("ShowStageMessage_Nothing"));
  EXPECT_FALSE(boardShown());
}

TEST_F(TextWriterTest, OneTapCompletesTheRemarkTheNextDismissesIt) {
  start();
  Tap("HotSpot_Error");
  EXPECT_TRUE(boardShown());
  Step(3);
  EXPECT_EQ(Label("MessageBoard/Talk"), "");  // 3 frames: no unit due yet
  Press();                                    // completes
  EXPECT_EQ(Label("MessageBoard/Talk"), "Oops 😀");
  // The press fills the label at once, but playing stays true until the next frame has run.
  EXPECT_TRUE(board->playing);
  Step();
  EXPECT_FALSE(board->playing);
  EXPECT_TRUE(boardShown());
  EXPECT_EQ(Count("se"), 0u);
  // Idle frames do not close a completed remark; it waits for a press.
  Step(10);
  EXPECT_TRUE(boardShown());
  Press();  // dismisses
  EXPECT_FALSE(boardShown());
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
  // The sound belongs to the dismissing press: the count was still 0 after the completing one.
  EXPECT_EQ(TraceTexts("se"), std::vector<std::string>{"MessageTapSound silent"});
}

TEST_F(TextWriterTest, HotSpotsAreShutWhileARemarkIsUp) {
  start();
  Tap("HotSpot_Error");
  Step();
  Tap("HotSpot_Fruits");  // reaches no hot spot, but its press completes the remark
  EXPECT_EQ(TraceTexts("tap").back(), "HotSpot_Fruits ignored");
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessageBoard Me: \"Oops 😀\""});
  // Lets playing turn false, so that the next press dismisses instead of completing.
  Step();
  Tap("HotSpot_Fruits");  // dismisses
  EXPECT_EQ(TraceTexts("tap").back(), "HotSpot_Fruits ignored");
  EXPECT_FALSE(boardShown());
  Step(2);  // the gate opens again in the frame after the dismissal
  Tap("HotSpot_Fruits");
  EXPECT_TRUE(boardShown());
}

TEST_F(TextWriterTest, AHotSpotKeyWithoutAHotSpotRemarkDoesNothing) {
  start();
  Tap("HotSpot_Houki");
  // No "ignored" here: the tap did reach the hot spot, so the gate is not what keeps the board
  // hidden.
  EXPECT_EQ(TraceTexts("tap"), std::vector<std::string>{"HotSpot_Houki"});
  Step(30);
  EXPECT_FALSE(boardShown());
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
}

TEST_F(TextWriterTest, TheTablesFollowTheLanguageCode) {
  // Both Traditional Chinese codes give the same speaker, while zh-CN gets the English one, just
  // as de does.
  const struct {
    const char* device;
    const char* speaker;
  } cases[] = {{"ja", "私"}, {"zh-TW", "我"}, {"zh-Hant-HK", "我"}, {"ko-KR", "나"}, {"de", "Me"}, {"zh-CN", "Me"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    ResetProcess();
    // Set again after each reset and before start, which loads the scene that needs the tables.
    TextTable::setFolder(std::string(ER_TEST_BINARY_DIR) + "/text/fixtures/text");
    start(c.device);
    EXPECT_EQ(writer->Speaker, c.speaker);
  }
}

TEST_F(TextWriterTest, AMissingRemarkShowsAnEmptyBoardThatCanBeDismissed) {
  start("ja");
  engine().trace().clear();
  writer->StartRoutine("ShowStageMessage_Statue");
  DismissNextText(board);
  // An empty text still completes and is traced with its speaker, so the event ends in the usual
  // way.
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessageBoard 私: \"\""});
  EXPECT_FALSE(boardShown());
  EXPECT_FALSE(ControlTapObject::onGoingEvent);
  // An untranslated remark shows its English source.
  writer->StartRoutine("ShowStageMessage_Faucet");
  DismissNextText(board);
  EXPECT_EQ(TraceTexts("text").back(), "MessageBoard 私: \"Faucet?\"");
}

TEST_F(TextWriterTest, ARemarkAskedForBeforeTheTableArrivesWaitsForIt) {
  TextTable::setDeliveryFrames(30);
  // Loaded without start(), so that the remark can be asked for after a single frame, with the
  // table still on its way.
  LoadSceneText(StageScene());
  Step();
  writer = TextWriter::instance;
  board = Find("MessageBoard")->GetComponent<UIText>();
  writer->StartRoutine("ShowStageMessage_Fruits");
  // The gate shuts as soon as the remark is asked for, even though the board is not up yet.
  EXPECT_TRUE(ControlTapObject::onGoingEvent);
  // With the step above this makes 30 frames and the table is still out; the 31st brings both the
  // table and the board.
  Step(29);
  EXPECT_FALSE(writer->TextsArrived());
  EXPECT_FALSE(boardShown());
  Step();
  EXPECT_TRUE(writer->TextsArrived());
  EXPECT_TRUE(boardShown());
  DismissNextText(board);
  EXPECT_EQ(TraceTexts("text"), std::vector<std::string>{"MessageBoard Me: \"Fruit\""});
}

TEST_F(TextWriterTest, ASecondWriterDestroysItself) {
  start("en", R"(, {"name": "Writer2", "components": [{"type": "TextWriter"}]})");
  EXPECT_EQ(engine().find("Writer2"), nullptr);
  // The writer that came first keeps the instance; the later one does not replace it.
  EXPECT_EQ(TextWriter::instance, Find("Writer")->GetComponent<TextWriter>());
}

}  // namespace
}  // namespace er::testing
