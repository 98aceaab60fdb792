// Form encoding byte by byte, and web answers that arrive only on the main loop.
#include <gtest/gtest.h>

#include <string>

#include "platform/web_request.h"
#include "support/game_test.h"

namespace er {
namespace {

// Encoding works on UTF-8 bytes, not characters: "é" is the bytes C3 A9 and gives two escapes. A
// space becomes a plus, so a real plus must be escaped. The last input states its length because a
// plain literal would end at the zero byte.
TEST(WebFormTest, EncodesEveryByteAsTheFormTypeDefines) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"abcXYZ019", "abcXYZ019"},
      {"*-._", "*-._"},
      {"a b", "a+b"},
      {"&=+%", "%26%3D%2B%25"},
      {"~!'()/?#", "%7E%21%27%28%29%2F%3F%23"},
      {"\n\r\t", "%0A%0D%09"},
      {"é", "%C3%A9"},
      {"開", "%E9%96%8B"},
      {"😀", "%F0%9F%98%80"},
      {std::string("\0\x7f", 2), "%00%7F"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebForm::Encode(c.in), c.out) << c.in;
  WebForm form;
  form.AddField("entry.1", "x y");
  // Names are encoded like values, so "k&" becomes "k%26" and can't be taken for a field
  // separator.
  form.AddField("k&", "=");
  EXPECT_EQ(form.Encoded(), "entry.1=x+y&k%26=%3D");
}

class WebRequestTest : public testing::GameTest {};

TEST_F(WebRequestTest, OfflineTheAnswerIsAConnectionErrorInTheNextFrame) {
  // Set before Send, so the request meets an unreachable network. The answer then waits for the
  // next step, even though no connection is attempted.
  engine().setInternetReachable(false);
  WebForm form;
  form.AddField("a", "b");
  auto r = WebRequest::Post("http://127.0.0.1:9/", form);
  r->Send();
  EXPECT_FALSE(r->isDone()) << "never answered inside the call";
  engine().step();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(TraceTexts("http"),
            (std::vector<std::string>{"POST http://127.0.0.1:9/ a=b", "error Cannot connect to destination host"}));
}

}  // namespace
}  // namespace er
