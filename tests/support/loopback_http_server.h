// A small HTTP server on 127.0.0.1 for tests: records each request and answers as the test tells it to.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace er::testing {

// Binds a socket to a free loopback port and accepts on one background thread, which hands every
// connection to a thread of its own. That handler reads one request, records it, then answers,
// waits or stays silent according to answer_. The test thread shares requests_ and released_ with
// the handlers under mutex_, while stopping_ and answer_ are atomics. Set the answer before
// sending the request it is meant for. Destruction wakes the waiting handlers and joins the
// threads. DecodeForm stands apart from the server and splits a recorded form body into fields.
class LoopbackHttpServer {
 public:
  struct Request {
    std::string method, path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  enum class Answer { Ok, ServerError, Silent, HoldThenOk };

  LoopbackHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so servers running side by side do not collide;
    // getsockname reads the choice back.
    a.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(listen_, 16);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttpServer() {
    stopping_ = true;
    // release() takes mutex_ after stopping_ is set. A handler that still saw the old value is by
    // then inside its wait, so the notify reaches it.
    release();
    ::shutdown(listen_, SHUT_RDWR);
    ::close(listen_);
    // serve() appends to handlers_, so its thread must end before the loop below walks that
    // vector.
    thread_.join();
    for (auto& t : handlers_) t.join();
  }

  std::string url(const std::string& path = "/formResponse") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }
  void setAnswer(Answer a) { answer_ = a; }
  // Lets requests held by HoldThenOk be answered.
  void release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
  }
  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::size_t requestCount() const { return requests().size(); }

 private:
  void serve() {
    while (!stopping_) {
      int c = ::accept(listen_, nullptr, nullptr);
      if (c < 0) return;
      handlers_.emplace_back([this, c] { handle(c); });
    }
  }

  void handle(int c) {
    std::string data;
    char buf[8192];
    std::size_t headerEnd = std::string::npos, contentLength = 0;
    while (true) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      data.append(buf, std::size_t(n));
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        const std::string head = data.substr(0, headerEnd);
        Request r = parseHead(head);
        auto it = r.headers.find("content-length");
        contentLength = it == r.headers.end() ? 0 : std::stoul(it->second);
      }
      // The 4 is the length of the blank line's \r\n\r\n: with headerEnd 40 and a Content-Length
      // of 5, the request is complete at 49 bytes.
      if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
    }
    if (headerEnd == std::string::npos) {
      ::close(c);
      return;
    }
    Request r = parseHead(data.substr(0, headerEnd));
    // If the peer closed early, the body is shorter than announced; bytes past contentLength are
    // dropped.
    r.body = data.substr(headerEnd + 4, contentLength);
    {
      // Recorded before any answer, so held and silent requests count too.
      std::lock_guard lock(mutex_);
      requests_.push_back(r);
    }
    const Answer a = answer_;
    if (a == Answer::Silent) {
      // Keeps the connection open without a word until the test ends.
      std::unique_lock lock(mutex_);
      // release() also notifies this wait, but the predicate looks at stopping_ alone, so the
      // handler goes back to waiting.
      cv_.wait(lock, [this] { return stopping_.load(); });
      ::close(c);
      return;
    }
    if (a == Answer::HoldThenOk) {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [this] { return released_ || stopping_; });
    }
    const std::string status = a == Answer::ServerError ? "500 Internal Server Error" : "200 OK";
    const std::string reply =
        "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(c);
  }

  static Request parseHead(const std::string& head) {
    Request r;
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    // "POST /formResponse HTTP/1.1" has its spaces at 4 and 18, so the path is 18 - 4 - 1 = 13
    // characters from index 5.
    const std::size_t sp1 = first.find(' '), sp2 = first.find(' ', sp1 + 1);
    r.method = first.substr(0, sp1);
    r.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
      std::size_t e = head.find("\r\n", pos);
      // The last header has no line break after it, because head was cut in front of the blank
      // line.
      if (e == std::string::npos) e = head.size();
      const std::string line = head.substr(pos, e - pos);
      const std::size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (auto& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        std::size_t v = colon + 1;
        while (v < line.size() && line[v] == ' ') ++v;
        // A repeated header keeps its last value.
        r.headers[name] = line.substr(v);
      }
      pos = e + 2;
    }
    return r;
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<Answer> answer_{Answer::Ok};
  // Stays true once set, so later HoldThenOk requests are answered without waiting.
  bool released_ = false;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<Request> requests_;
  std::thread thread_;
  std::vector<std::thread> handlers_;
};

// Decodes application/x-www-form-urlencoded text ('+' is a space, %XX a byte) into its fields.
inline std::map<std::string, std::string> DecodeForm(const std::string& body) {
  auto decode = [](const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') out += ' ';
      else if (s[i] == '%' && i + 2 < s.size()) {
        // "%21" gives 0x21, which is '!'. A '%' with fewer than two characters after it is kept as
        // it stands.
        out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else out += s[i];
    }
    return out;
  };
  std::map<std::string, std::string> fields;
  std::size_t pos = 0;
  while (pos <= body.size()) {
    std::size_t amp = body.find('&', pos);
    if (amp == std::string::npos) amp = body.size();
    const std::string pair = body.substr(pos, amp - pos);
    const std::size_t eq = pair.find('=');
    // Splitting comes before decoding, so an encoded & or = stays inside its field. "a=1&b&c=x=y"
    // gives a "1", b "" and c "x=y"; a repeated name keeps its last value.
    if (!pair.empty()) fields[decode(pair.substr(0, eq))] = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
    pos = amp + 1;
  }
  return fields;
}

}  // namespace er::testing
