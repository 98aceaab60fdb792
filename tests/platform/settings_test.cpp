// The settings as the game reads them: every problem logged at load with the file and the key, and a value
// that breaks its rule read as absent, so nothing downstream meets it.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine.h"
#include "platform/settings.h"
#include "platform/web_request.h"
#include "temp_folder.h"

namespace er {
namespace {

class SettingsLoad : public ::testing::Test {
 protected:
  void TearDown() override { Settings::Reset(); }
  // Reads a settings text as the game does and returns the error lines it logged.
  std::vector<std::string> Load(const std::string& text) {
    test::WriteBytes(dir.file("settings.json"), text);
    Engine::get().trace().clear();
    Settings::UseFile(dir.file("settings.json"));
    (void)Settings::Get("ads.banner");
    std::vector<std::string> out;
    for (auto& e : Engine::get().trace().events())
      if (e.kind == "error") out.push_back(e.text);
    return out;
  }
  test::TempFolder dir;
};

const char* kGood = R"({"ads": {"banner": "b", "interstitialContinue": "c", "interstitialBackHome": "h",
  "interstitialStageChange": "s", "rewarded": "r", "appOpen": "o"},
  "links": {"storePage": "https://store.example/a", "messagingChannel": "https://chat.example/b"},
  "bugReport": {"endpoint": "https://forms.example/post", "timeoutSeconds": 12}})";

TEST_F(SettingsLoad, AGoodFileLogsNothing) {
  EXPECT_TRUE(Load(kGood).empty());
  EXPECT_EQ(Settings::GetNumber("bugReport.timeoutSeconds", 20), 12);
}

TEST_F(SettingsLoad, EachBadSettingIsLoggedWithFileAndKeyAndReadsAsAbsent) {
  std::string text = kGood;
  text.replace(text.find("12"), 2, "1e300");
  text.replace(text.find("https://forms"), 13, "ftp://forms");
  const std::vector<std::string> errors = Load(text);
  ASSERT_EQ(errors.size(), 2u);
  for (const std::string& e : errors) EXPECT_NE(e.find(dir.file("settings.json")), std::string::npos) << e;
  EXPECT_NE(errors[0].find("bugReport.endpoint: must be a web address"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("bugReport.timeoutSeconds: must be a number of seconds above 0"), std::string::npos)
      << errors[1];
  EXPECT_EQ(Settings::GetNumber("bugReport.timeoutSeconds", 20), 20);
  EXPECT_EQ(Settings::Get("bugReport.endpoint"), "");
}

TEST_F(SettingsLoad, ATopLevelListIsOneClearError) {
  const std::vector<std::string> errors = Load("[1, 2]");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("must hold an object of sections"), std::string::npos) << errors[0];
}

TEST(WebRequestTimeout, AnAmountOutOfRangeKeepsTheDefault) {
  // Reaches the conversion to milliseconds only through SetTimeout; the result is read back by a request.
  for (double s :
       {0.0, -1.0, 1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(s);
    auto r = WebRequest::Post("https://example.invalid/", {});
    r->SetTimeout(s);
    EXPECT_EQ(r->timeout(), WebRequest::kDefaultTimeoutSeconds);
  }
}

}  // namespace
}  // namespace er
