// Posts over libcurl on a worker thread per request, certificates verified; results hop to the main loop.
#include "web_request.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <list>
#include <mutex>
#include <thread>

#include "engine.h"
#include "main_thread.h"

namespace er {

namespace {

// Runs each exchange on its own thread and hands the outcome back to the main loop. Send starts
// the thread, which reads the request's fields without a lock, so they must not change once it
// runs. The thread performs the post, sorts the outcome into a Result and queues deliver. Finished
// threads are joined at the next Send, the rest by JoinWebRequests.
struct Worker {
  std::thread thread;
  // Shared with the thread, because the Worker itself is moved into the list while the thread
  // runs.
  std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

std::mutex g_workersMutex;
std::list<Worker> g_workers;

// Joins the threads that have finished; the others keep running.
void reapWorkers() {
  std::lock_guard lock(g_workersMutex);
  for (auto it = g_workers.begin(); it != g_workers.end();) {
    if (*it->finished) {
      it->thread.join();
      it = g_workers.erase(it);
    } else {
      ++it;
    }
  }
}

// Declared after the mutex and the list, so it is destroyed before them and can still use both. A
// std::thread destroyed while joinable would end the program.
struct JoinAtExit {
  ~JoinAtExit() { JoinWebRequests(); }
} g_joinAtExit;

// libcurl may call this several times per answer; returning a different count would abort the
// transfer.
std::size_t collect(char* data, std::size_t size, std::size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

}  // namespace

void WebRequest::Send() {
  if (!startSending()) return;
  auto self = shared_from_this();
  static std::once_flag curlInit;
  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  reapWorkers();
  // Called before the thread exists, so its endWork can't come first.
  MainThread::beginWork();
  Worker w;
  auto finished = w.finished;
  w.thread = std::thread([self, finished] {
    std::string body;
    char errbuf[CURL_ERROR_SIZE] = {0};
    long status = 0;
    // Stays in place if no handle can be made, which ends as a ConnectionError.
    CURLcode code = CURLE_FAILED_INIT;
    if (CURL* curl = curl_easy_init()) {
      curl_slist* headers = nullptr;
      for (auto& [k, v] : self->headers_) headers = curl_slist_append(headers, (k + ": " + v).c_str());
      curl_easy_setopt(curl, CURLOPT_URL, self->url_.c_str());
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      // libcurl doesn't copy this buffer; the captured self keeps it alive through the transfer.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, self->upload_.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(self->upload_.size()));
      curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
      // Seconds to milliseconds: the default 20 becomes 20000.
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(self->timeout_ * 1000));
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, safe on a worker thread
      curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
      curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
      code = curl_easy_perform(curl);
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
      curl_slist_free_all(headers);
      curl_easy_cleanup(curl);
    }
    Result r;
    std::string error;
    // An HTTP error status is still CURLE_OK here, so it needs its own test below. The error
    // buffer is preferred for its detail and may be empty.
    if (code != CURLE_OK) {
      r = Result::ConnectionError;
      error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    } else if (status >= 400) {
      r = Result::ProtocolError;
      error = "HTTP/1.1 " + std::to_string(status);
    } else {
      r = Result::Success;
    }
    MainThread::post([self, r, status, error, body = std::move(body)]() mutable {
      self->deliver(r, status, std::move(error), std::move(body));
    });
    // Comes after the post, so the answer is already queued when the work is reported over.
    MainThread::endWork();
    *finished = true;
  });
  std::lock_guard lock(g_workersMutex);
  g_workers.push_back(std::move(w));
}

void JoinWebRequests() {
  std::list<Worker> all;
  {
    std::lock_guard lock(g_workersMutex);
    // Takes the list out under the lock and joins outside it, so the mutex isn't held during long
    // waits.
    all.swap(g_workers);
  }
  for (auto& w : all)
    if (w.thread.joinable()) w.thread.join();
}

}  // namespace er
