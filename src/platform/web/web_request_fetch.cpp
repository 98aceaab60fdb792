// Posts through the browser's fetch (the page's own thread, no worker); the answer reaches the main loop queue.
// The EM_JS and EM_ASM bodies in this file are JavaScript, which clang-format would break.
// clang-format off
#include <emscripten.h>

#include <functional>
#include <memory>

#include "platform/engine.h"
#include "platform/main_thread.h"
#include "platform/web_request.h"

namespace er {

namespace {

using Answer = std::function<void(int kind, int status, std::string error, std::string body)>;

// The page posts it (Module.erFetch in web/js/pre.js) and calls er_fetch_answered with
// kind 0 (answered; the status says how) or 1 (no answer; the error says why).
EM_JS(void, er_fetch_post, (const char* url, const char* headers, const char* body, double timeoutMs, void* done), {
  Module.erFetch(UTF8ToString(url), UTF8ToString(headers), UTF8ToString(body), timeoutMs, done);
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void er_fetch_answered(void* done, int kind, int status, const char* error,
                                                        const char* body) {
  std::unique_ptr<Answer> answer(static_cast<Answer*>(done));
  (*answer)(kind, status, error, body);
}

void WebRequest::Send() {
  if (!startSending()) return;
  auto self = shared_from_this();
  std::string headers = "Content-Type:application/x-www-form-urlencoded";
  for (auto& [k, v] : headers_) headers += "\n" + k + ":" + v;
  MainThread::beginWork();
  // The answer comes back in a later browser task; it is queued for the start of the next frame like a
  // worker's answer on the desktop.
  auto* done = new Answer([self](int kind, int status, std::string error, std::string body) {
    Result r = Result::Success;
    if (kind != 0) r = Result::ConnectionError;
    else if (status >= 400) {
      r = Result::ProtocolError;
      error = "HTTP/1.1 " + std::to_string(status);
    }
    MainThread::post([self, r, status, error = std::move(error), body = std::move(body)]() mutable {
      self->deliver(r, status, std::move(error), std::move(body));
    });
    MainThread::endWork();
  });
  er_fetch_post(url_.c_str(), headers.c_str(), upload_.c_str(), timeout_ * 1000, done);
}

// Nothing runs off the page's thread: there is nothing to wait for.
void JoinWebRequests() {}

}  // namespace er
