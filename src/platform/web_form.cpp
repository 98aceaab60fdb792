// Web request parts every transport shares: the form encoding, the request's fields and the delivered answer.
#include "web_request.h"

#include "engine.h"
#include "main_thread.h"

namespace er {

namespace {

// Builds a request from a form, guards its sending and stores its answer. Post encodes the fields
// into the upload once, so later changes to the form have no effect on it. A transport's Send
// calls startSending first and goes on only if it returns true; the outcome then comes back
// through deliver, by the same route when offline.
bool keptByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

// A 200-byte body shows its first 160 bytes, then "... (200 bytes)".
std::string UploadSummary(const std::string& body) {
  constexpr std::size_t kShown = 160;
  if (body.size() <= kShown) return body;
  return body.substr(0, kShown) + "... (" + std::to_string(body.size()) + " bytes)";
}

std::string WebForm::Encode(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // Unsigned, so bytes above 127 still give table indices from 0 to 15: 0xC3 becomes "%C3".
  for (unsigned char c : text) {
    if (keptByte(c)) out += char(c);
    else if (c == ' ') out += '+';
    else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string WebForm::Encoded() const {
  std::string out;
  for (auto& [name, value] : fields_) {
    if (!out.empty()) out += '&';
    out += Encode(name) + "=" + Encode(value);
  }
  return out;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form) {
  // The constructor is private, which rules out make_shared; the shared_ptr is what lets
  // shared_from_this work later.
  std::shared_ptr<WebRequest> r(new WebRequest);
  r->url_ = url;
  r->upload_ = form.Encoded();
  return r;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // Names are compared case-sensitively; setting one again replaces its value in place.
  for (auto& h : headers_)
    if (h.first == name) {
      h.second = value;
      return;
    }
  headers_.emplace_back(name, value);
}

bool WebRequest::startSending() {
  if (sent_) return false;
  sent_ = true;
  Engine::get().trace().emit("http", method_ + " " + url_ + " " + UploadSummary(upload_));
  if (!Engine::get().internetReachable()) {
    // The lambda holds the request alive until the queued failure is delivered, even if the caller
    // drops it.
    auto self = shared_from_this();
    MainThread::postAfter(
        0, [self] { self->deliver(Result::ConnectionError, 0, "Cannot connect to destination host", ""); });
    return false;
  }
  return true;
}

void WebRequest::deliver(Result r, long status, std::string error, std::string body) {
  result_ = r;
  status_ = status;
  error_ = std::move(error);
  body_ = std::move(body);
  // A disposed request still stores its answer; only the trace line is left out.
  if (disposed_) return;
  if (r == Result::Success) Engine::get().trace().emit("http", std::to_string(status));
  else Engine::get().trace().emit("http", "error " + error_);
}

}  // namespace er
