// Web requests: a URL-encoded form posted off the main loop, its answer delivered on the main loop.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace er {

// Form fields encoded as application/x-www-form-urlencoded: UTF-8 bytes, space as '+', ASCII letters,
// digits and "*-._" kept, every other byte as %XX.
class WebForm {
 public:
  void AddField(const std::string& name, const std::string& value) { fields_.emplace_back(name, value); }
  std::string Encoded() const;
  static std::string Encode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  static constexpr double kDefaultTimeoutSeconds = 20;
  static constexpr double kMaxTimeoutSeconds = 300;

  static std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form);

  void SetRequestHeader(const std::string& name, const std::string& value);
  // Seconds the whole exchange may take before it counts as a connection error; a value that is not above 0
  // and at most kMaxTimeoutSeconds (none at all, or one that overflows the conversion) keeps the default.
  void SetTimeout(double seconds) {
    timeout_ = seconds > 0 && seconds <= kMaxTimeoutSeconds ? seconds : kDefaultTimeoutSeconds;
  }
  double timeout() const { return timeout_; }
  // Starts sending. The answer arrives at the start of a later frame; until then isDone() is false.
  void Send();

  bool isDone() const { return result_ != Result::InProgress && sent_; }
  Result result() const { return result_; }
  long responseCode() const { return status_; }
  const std::string& error() const { return error_; }
  const std::string& text() const { return body_; }
  const std::string& url() const { return url_; }
  const std::string& uploadText() const { return upload_; }
  // Releases the request; an exchange still running finishes unseen.
  void Dispose() { disposed_ = true; }

 private:
  WebRequest() = default;
  void deliver(Result r, long status, std::string error, std::string body);
  // Marks the request sent and traces it; false when there is nothing to send (sent already, or offline:
  // then the connection error is on its way).
  bool startSending();

  std::string method_ = "POST", url_, upload_;
  std::vector<std::pair<std::string, std::string>> headers_;
  double timeout_ = kDefaultTimeoutSeconds;
  bool sent_ = false, disposed_ = false;
  Result result_ = Result::InProgress;
  long status_ = 0;
  std::string error_, body_;
};

// The upload as the trace shows it: the first 160 bytes and the whole size.
std::string UploadSummary(const std::string& body);

// Waits for background exchanges still running (program exit).
void JoinWebRequests();

}  // namespace er
