// Shared fixture of the story text tests: the small fixture tables and a player who reads and taps on.
#pragma once

#include "platform/text_table.h"
#include "support/game_test.h"
#include "text/typewriter.h"

namespace er::testing {

class TextTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TextTable::setFolder(std::string(ER_TEST_BINARY_DIR) + "/text/fixtures/text");
  }

  std::size_t Count(const std::string& kind) const { return TraceTexts(kind).size(); }
  // Sound requests by name, heard or not (a scene without the clip plays it "silent").
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (std::string s : TraceTexts("se")) {
      if (const auto at = s.find(" silent"); at != std::string::npos) s.resize(at);
      out.push_back(s);
    }
    return out;
  }
  double SoundTime(const std::string& name) const {
    const double heard = TimeOf("se", name);
    return heard >= 0 ? heard : TimeOf("se", name + " silent");
  }
  std::string Label(const std::string& name) { return Find(name)->label->text; }

  // Reads on until the next text on `board` is complete and its run over, then presses: the dismissing tap.
  // Returns the game time of the press.
  double DismissNextText(const Typewriter* board, int maxFrames = 60 * 60) {
    const std::size_t texts = Count("text");
    int frames = 0;
    while ((Count("text") == texts || board->playing) && frames++ < maxFrames) Step();
    EXPECT_LT(frames, maxFrames) << "no text came";
    Press();
    return engine().time();
  }
};

}  // namespace er::testing
