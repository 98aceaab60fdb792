// The simulator as reviewers use it: scripts in, trace out, exit codes for failed expectations and broken scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The code is -1 when the command did not exit normally, which keeps such an end apart from the
// exit codes 0, 1 and 2 that the tests look for.
struct SimRun {
  int code;
  std::string out;
};

// Runs eightrooms-sim on a script given as text, with standard error folded into the output.
SimRun sim(const std::string& script, const std::string& dataDir = std::string(ER_SOURCE_DIR) + "/data",
           const std::string& options = "") {
  // The process id keeps test programs running side by side from sharing a script file. Within one
  // program the runs follow each other, so the name can be used again.
  const fs::path file = fs::temp_directory_path() / ("sim-test-" + std::to_string(::getpid()) + ".sim");
  std::ofstream(file) << script;
  const std::string cmd =
      std::string(ER_BINARY_DIR) + "/eightrooms-sim --data " + dataDir + " " + options + " " + file.string() + " 2>&1";
  SimRun r{0, ""};
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  // Called only after the output has been read to its end, so the simulator can't block on a full
  // pipe. It returns a wait status, not the exit code, which has to be unpacked: an exit with 2 is
  // stored as 512 on Linux.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  fs::remove(file);
  return r;
}

int count(const std::string& s, const std::string& what) {
  int n = 0;
  // Moves on by one character after each match, so overlapping matches count as well: "aa" is
  // found twice in "aaa".
  for (auto i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

// Three objects carry one mistake each: a misspelt field name, a reference to an object that does
// not exist, and a number where a view name belongs. Counting three messages shows that loading
// reports them all and does not stop at the first.
TEST(SimulatorTest, BrokenSceneGivesEveryErrorAndNonZeroExit) {
  const fs::path data = fs::temp_directory_path() / ("sim-data-" + std::to_string(::getpid()));
  fs::create_directories(data / "scenes");
  std::ofstream(data / "scenes" / "Broken.json") << R"({"objects": [
    {"name": "Spot", "components": [{"type": "TapCameraMove", "MovePositonName": "1_2"}]},
    {"name": "Cam", "components": [{"type": "CameraManager", "ParentPanel": "Nowhere"}]},
    {"name": "Move", "components": [{"type": "TapCameraMove", "EnableCameraPositionName": 12}]}]})";
  SimRun r = sim("start Broken\n", data.string());
  fs::remove_all(data);
  EXPECT_NE(r.code, 0);
  EXPECT_EQ(count(r.out, "Broken.json: object '"), 3) << r.out;
  EXPECT_NE(r.out.find("'Spot': TapCameraMove.MovePositonName: unknown field"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("'Cam': CameraManager.ParentPanel: no object 'Nowhere'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("'Move': TapCameraMove.EnableCameraPositionName: expected a view name"), std::string::npos)
      << r.out;
}

TEST(SimulatorTest, FailedExpectationExitsOneAndSaysWhy) {
  // The first expectation fails on the third line of the script, which the message must name. Exit
  // code 1 stands for a failed expectation; a command that can't be carried out gives 2, as other
  // tests here show.
  SimRun r = sim("start Stage1Scene\nframes 1\nexpect view 2_1\nexpect view 1_1\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("expect failed: view is 1_1, expected 2_1 (line 3)"), std::string::npos) << r.out;
}

// A tap on a disabled target is only noted and the script goes on, so the exit code stays 0. A
// selector must come down to one object: the start view alone matches five, and adding the
// destination in a second pair of brackets leaves the one that leads to 1_4.
TEST(SimulatorTest, TapsOnDisabledTargetsAreIgnoredAndSelectorsFindOneObject) {
  SimRun r =
      sim("start Stage1Scene\nframes 1\n"
          "tap @TapCameraMove[MovePositionName=5_6]\n"
          "tap @TapCameraMove[EnableCameraPositionName=1_1][MovePositionName=1_4]\n");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("tap @TapCameraMove[MovePositionName=5_6] ignored"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("view 1_4"), std::string::npos) << r.out;
  SimRun several = sim("start Stage1Scene\ntap @TapCameraMove[EnableCameraPositionName=1_1]\n");
  EXPECT_EQ(several.code, 2);
  EXPECT_NE(several.out.find("5 objects match"), std::string::npos) << several.out;
}

// The tap leaves checkStoneStatue in the store, and it is still there after the restart, while the
// view is back at 1_1. The first start goes straight to the stage, so the only title scene in the
// trace is the one the restart brings.
TEST(SimulatorTest, RestartComesBackWithTheSameStoreAndFreshProcessState) {
  SimRun r =
      sim("start Stage1Scene\nframes 1\ngoto 6_4\nframes 1\ntap Stage1_6_4_Move_6_6\n"
          "restart\nexpect scene TitleScene\nstart Stage1Scene\nframes 1\nexpect view 1_1\n"
          "expect prefs checkStoneStatue 1\nexpect prefs checkHoseSide none\n");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(count(r.out, "restart"), 1);
  EXPECT_EQ(count(r.out, "scene TitleScene"), 1) << "the program starts again at the title";
  EXPECT_EQ(count(r.out, "scene Stage1Scene"), 2);
}

TEST(SimulatorTest, TheSettingsOptionReplacesTheSettingsFileAcrossARestart) {
  const fs::path file = fs::temp_directory_path() / ("sim-settings-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"ads": {"banner": "banner-from-option", "rewarded": "rewarded-from-option"}})";
  SimRun r = sim("start Stage1Scene\nwait 0.6\nrestart\nwait 0.1\n", std::string(ER_SOURCE_DIR) + "/data",
                 "--settings " + file.string());
  fs::remove(file);
  EXPECT_EQ(r.code, 0) << r.out;
  // The banner appears twice over the two runs of the program, so the option still holds after the
  // restart. The rewarded ad is loaded only once within these waits.
  EXPECT_EQ(count(r.out, "ad banner-view banner-from-option"), 2) << r.out;
  EXPECT_EQ(count(r.out, "ad load rewarded rewarded-from-option"), 1) << r.out;
  EXPECT_EQ(count(r.out, "ca-app-pub"), 0) << "nothing of the default file";
}

// Typing with no focused field and unknown words for network or ads are script errors, hence 2 and
// not 1. Tapping ReportInput gives it the focus. Quotes keep the space inside one argument, and a
// second type command appends, so the field ends as "two words!".
TEST(SimulatorTest, TypeNeedsAFocusedFieldAndNetworkAndAdsCheckTheirWords) {
  EXPECT_EQ(sim("start Stage1Scene\ntype abc\n").code, 2);
  EXPECT_EQ(sim("start Stage1Scene\nnetwork maybe\n").code, 2);
  EXPECT_EQ(sim("start Stage1Scene\nads sometimes\n").code, 2);
  SimRun r =
      sim("start Stage1Scene\nframes 1\ntap MenuButton\ntap ReportButton\ntap ReportInput\n"
          "type \"two words\"\ntype !\nexpect text ReportInput \"two words!\"\n");
  EXPECT_EQ(r.code, 0) << r.out;
}

TEST(SimulatorTest, PrefsPreparesTheSavedGameThatTheStageStartsFrom) {
  // The prefs lines come before start, because the stage takes its objects' state from the store
  // as it starts: with hasHouki at 1, NA_Houki is active and NA_Jougi is not.
  SimRun r =
      sim("prefs getHouki 1\nprefs hasHouki 1\nstart Stage1Scene\nframes 1\n"
          "expect active NA_Houki yes\nexpect active NA_Jougi no\nexpect prefs hasHouki 1\n");
  EXPECT_EQ(r.code, 0) << r.out;
  SimRun bad = sim("prefs hasHouki yes\n");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.out.find("whole number"), std::string::npos) << bad.out;
}

TEST(SimulatorTest, WaitAndFramesRefuseWhatIsNotAPlainAmountWithTheLine) {
  struct Case {
    const char* line;
    bool ok;
  };
  // Zero is a valid amount for both commands. The refused ones include trailing letters, signs, a
  // missing amount, fractions of a frame and a number too large for 64 bits. There are upper
  // limits too: 3601 seconds and 216001 frames each lie one past an hour, counted at 60 frames a
  // second.
  const Case cases[] = {
      {"wait 0.5", true},       {"wait 0", true},      {"frames 3", true},
      {"frames 0", true},       {"wait 5x", false},    {"wait -1", false},
      {"wait nan", false},      {"wait inf", false},   {"wait 1e300", false},
      {"wait 3601", false},     {"wait ", false},      {"frames -1", false},
      {"frames 2.5", false},    {"frames 1e3", false}, {"frames 99999999999999999999", false},
      {"frames 216001", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SimRun r = sim(std::string("start Stage1Scene\n") + c.line + "\nframes 1\nexpect view 1_1\n");
    if (c.ok) {
      EXPECT_EQ(r.code, 0) << r.out;
    } else {
      EXPECT_NE(r.code, 0);
      EXPECT_NE(r.out.find("line 2:"), std::string::npos) << r.out;
    }
  }
}

}  // namespace
