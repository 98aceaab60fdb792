// The bug report against a real HTTP server on loopback: the form as the server decodes it, failures, one at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/main_thread.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/loopback_http_server.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using testing::DecodeForm;
using testing::LoopbackHttpServer;

// Each test starts a loopback server, points the settings at it with useEndpoint, opens the panel
// with openReport and then sends. Server-side checks read the server's record; the rest look at
// the panel and the trace.
class BugReportTest : public testing::GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    fs::remove(settingsFile);
  }
  // Repeated calls in one test overwrite the same file, so a single removal in TearDown is enough.
  // The process id keeps parallel runs apart.
  void useEndpoint(const std::string& url, double timeoutSeconds = 5) {
    settingsFile = fs::temp_directory_path() / ("report-settings-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the JSON is fully written
    // before UseFile is given the path.
    std::ofstream(settingsFile) << R"({"bugReport": {"endpoint": ")" << url << R"(", "timeoutSeconds": )"
                                << timeoutSeconds << "}}";
    Settings::UseFile(settingsFile.string());
  }
  // The stage with the report panel open from the menu and `text` typed into the field.
  void openReport(const std::string& text) {
    LoadDataScene("Stage1Scene");
    Step();
    Tap("UI/MenuButton");
    Tap("ReportButton");
    // What the keyboard of the focused field delivers lands in its label.
    Find("ReportInput")->label->text += text;
  }
  // Sends and runs the frames until the answer is shown; each frame waits for the exchange in flight.
  void sendAndWait() {
    MainThread::setWaitForWork(true);
    Tap("SendButton");
    Step();
    // Switched off again so that later frames do not wait for work.
    MainThread::setWaitForWork(false);
  }
  // Checks the parents as well, so a control inside a closed panel counts as hidden.
  bool shown(const char* name) { return Find(name)->activeInHierarchy(); }
  std::string fieldText() { return Find("ReportInput")->label->text; }

  fs::path settingsFile;
};

// Sends each text through a real request and compares what the server decodes, then checks the raw
// body, since a lenient decoder could hide a byte that was never encoded.
TEST_F(BugReportTest, TheServerReadsThePrefixAndTheTextExactly) {
  std::string big;
  while (big.size() < 10 * 1024) big += "Zeile mit Umlauten äöü & 記号 =+% 🎮\n";
  // Covers form separators, line breaks of both kinds, multi-byte characters, punctuation that
  // encoders treat differently, and a body over 10 KiB. For instance, "a&b=c+d%e" has to travel as
  // "a%26b%3Dc%2Bd%25e" to come back whole.
  const std::string texts[] = {
      "abc",
      "the door will not open",
      "a&b=c+d%e",
      "line one\nline two\r\nline three",
      "引き出しが開かない",
      "stuck 😀🎉 here",
      "*-._~!'()",
      big,
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 40));
    GameTest::SetUp();  // a fresh process for this case
    LoopbackHttpServer server;
    useEndpoint(server.url());
    openReport(t);
    sendAndWait();
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/formResponse");
    EXPECT_EQ(r.headers.at("content-type"), "application/x-www-form-urlencoded");
    const auto form = DecodeForm(r.body);
    // An unencoded "&" in the text would split it into further fields, so exactly one is expected.
    ASSERT_EQ(form.size(), 1u);
    EXPECT_EQ(form.begin()->first, "entry.1829117999");
    EXPECT_EQ(form.begin()->second, "[Vistra][Android]" + t);
    // The field name and its "=" are skipped because "=" is not allowed in the value. There "+"
    // stands for a space and "%" starts an escape. The cast is needed because isalnum is undefined
    // for negative values, which UTF-8 bytes can be as plain char.
    for (char c : r.body.substr(std::string("entry.1829117999=").size()))
      ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string("*-._%+").find(c) != std::string::npos)
          << "byte '" << c << "' left unencoded";
    EXPECT_TRUE(shown("ReportThanks"));
    EXPECT_TRUE(shown("CloseReportButton"));
    EXPECT_FALSE(shown("SendButton"));
    EXPECT_FALSE(shown("ReportInput"));
    EXPECT_EQ(fieldText(), "") << "a sent report is cleared";
    EXPECT_EQ(TraceTexts("log").back(), "[api]success");
  }
}

// Three different failures must end in the same panel state: error shown, send button hidden, text
// kept for another try.
TEST_F(BugReportTest, ServerDownAnErrorStatusOrATimeoutShowTheErrorAndKeepTheText) {
  enum class Trouble { Down, Status500, Timeout };
  for (Trouble trouble : {Trouble::Down, Trouble::Status500, Trouble::Timeout}) {
    SCOPED_TRACE(int(trouble));
    GameTest::SetUp();  // a fresh process for this case
    std::string url;
    // Held by pointer so the Down case can destroy the server early, after taking its address,
    // while the other cases keep it running to the end of the round.
    auto server = std::make_unique<LoopbackHttpServer>();
    if (trouble == Trouble::Down) {
      url = server->url();
      server.reset();  // nothing listens on that port any more
    } else {
      server->setAnswer(trouble == Trouble::Status500 ? LoopbackHttpServer::Answer::ServerError
                                                      : LoopbackHttpServer::Answer::Silent);
      url = server->url();
    }
    // The silent server never answers, so a short limit keeps that case to about half a second.
    useEndpoint(url, trouble == Trouble::Timeout ? 0.5 : 5);
    openReport("the hint button does nothing");
    sendAndWait();
    EXPECT_TRUE(shown("ReportError"));
    EXPECT_FALSE(shown("ReportThanks"));
    EXPECT_TRUE(shown("CloseReportButton"));
    EXPECT_FALSE(shown("SendButton"));
    EXPECT_EQ(fieldText(), "the hint button does nothing");
    const std::string logged = TraceTexts("log").back();
    EXPECT_NE(logged, "[api]success");
    EXPECT_FALSE(logged.empty()) << "the request's error text is logged";
    // Only this case has a known part in its message, the status code; for the others it is enough
    // that some error text was logged.
    if (trouble == Trouble::Status500) {
      EXPECT_NE(logged.find("500"), std::string::npos) << logged;
    }
    // Closed and opened again, the text is there to send again.
    Tap("CloseReportButton");
    Tap("UI/MenuButton");
    Tap("ReportButton");
    EXPECT_TRUE(shown("SendButton"));
    EXPECT_EQ(fieldText(), "the hint button does nothing");
  }
}

// The server holds its answer until release, so all three taps fall while the first exchange is
// still open.
TEST_F(BugReportTest, ASecondSendWhileOneIsInFlightPostsNothing) {
  LoopbackHttpServer server;
  server.setAnswer(LoopbackHttpServer::Answer::HoldThenOk);
  useEndpoint(server.url());
  openReport("twice");
  Tap("SendButton");
  Tap("SendButton");
  Tap("SendButton");
  EXPECT_EQ(TraceTexts("se").size(), 3u) << "the menu and report buttons, and the first send only";
  // Must come before the waiting step, which would otherwise sit until the request times out.
  server.release();
  MainThread::setWaitForWork(true);
  Step();
  MainThread::setWaitForWork(false);
  EXPECT_TRUE(shown("ReportThanks"));
  // Counted at both ends: by the server as received and by the trace as posted.
  EXPECT_EQ(server.requestCount(), 1u);
  int posts = 0;
  for (auto& t : TraceTexts("http"))
    if (t.rfind("POST ", 0) == 0) ++posts;
  EXPECT_EQ(posts, 1);
}

TEST_F(BugReportTest, AnEmptyTextIsNotSent) {
  LoopbackHttpServer server;
  useEndpoint(server.url());
  openReport("");
  Tap("SendButton");
  Step();
  // Checked in the trace as well as at the server, so an attempt that never reached the server
  // would also show.
  EXPECT_TRUE(TraceTexts("http").empty());
  EXPECT_TRUE(shown("SendButton"));
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(BugReportTest, OfflineNothingLeavesTheDeviceAndTheErrorShows) {
  LoopbackHttpServer server;
  useEndpoint(server.url());
  openReport("no network");
  // The server is up and reachable, so zero requests prove that the device's offline state stopped
  // the send. No waiting is needed, as no exchange starts.
  engine().setInternetReachable(false);
  Tap("SendButton");
  Step();
  EXPECT_TRUE(shown("ReportError"));
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_EQ(fieldText(), "no network");
}

}  // namespace
}  // namespace er
