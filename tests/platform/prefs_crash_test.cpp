// Kills a process that streams saves at random instants and checks that every acknowledged save survived.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs_store.h"
#include "temp_folder.h"

#ifndef ER_PREFS_CRASH_WRITER
#error "the build must say where the crash writer program is (ER_PREFS_CRASH_WRITER)"
#endif

namespace er {
namespace {

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// One run of the writer: started on a pipe, killed, and the indices it acknowledged.
class Writer {
 public:
  Writer(const std::string& store, int first, bool batches) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string firstText = std::to_string(first);
    const char* program = std::getenv("ER_PREFS_CRASH_WRITER");
    if (program == nullptr) program = ER_PREFS_CRASH_WRITER;
    char batchWord[] = "batches";
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(store.c_str()), firstText.data(),
                    batches ? batchWord : nullptr, nullptr};
    int rc = posix_spawn(&pid_, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
    if (rc != 0) throw std::runtime_error(std::string("cannot start ") + program);
  }
  ~Writer() { ::close(out_); }

  // Blocks until the writer has acknowledged its first save (or has died).
  void awaitFirstAck() {
    while (text_.find('\n') == std::string::npos && readSome()) {}
  }
  // Kills the writer and returns its wait status once it is gone.
  int kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    while (readSome()) {}
    return status;
  }
  // The acknowledged indices, in order; a line cut short is not an acknowledgement.
  std::vector<int> acks() const {
    std::vector<int> out;
    size_t start = 0;
    for (size_t nl; (nl = text_.find('\n', start)) != std::string::npos; start = nl + 1)
      out.push_back(std::atoi(text_.c_str() + start));
    return out;
  }

 private:
  bool readSome() {
    char buf[4096];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n > 0) text_.append(buf, static_cast<size_t>(n));
    return n > 0;
  }
  pid_t pid_ = -1;
  int out_ = -1;
  std::string text_;
};

// The keys save i consists of: key_i, and with batches i % 3 more committed with it.
std::vector<std::string> KeysOf(int i, bool batches) {
  std::vector<std::string> keys{"key_" + std::to_string(i)};
  if (batches)
    for (int j = 1; j <= i % 3; ++j) keys.push_back("key_" + std::to_string(i) + "_" + std::to_string(j));
  return keys;
}

// Kills the writer `kills` times and checks every reopened store; returns the number of saves acknowledged.
void KillAndCheck(int kills, bool batches) {
  const unsigned seed = static_cast<unsigned>(EnvInt("ER_CRASH_SEED", 20240611));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  std::bernoulli_distribution duringStartup(0.25);
  test::TempFolder dir;
  const std::string path = dir.file("prefs.db");

  int next = 0;                // the first index the next writer saves
  long checked = 0;            // acknowledged saves found intact, summed over every reopen
  int unacknowledgedKept = 0;  // kills that landed after a commit but before its acknowledgement
  size_t expectedKeys = 0;     // keys of every acknowledged save
  auto started = std::chrono::steady_clock::now();
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k) + ", seed " + std::to_string(seed));
    Writer writer(path, next, batches);
    // Most kills wait for the saves to flow; some land while the writer is still opening the store.
    if (!duringStartup(rng)) writer.awaitFirstAck();
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    int status = writer.kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself with status " << status;

    std::vector<int> acks = writer.acks();
    for (size_t i = 0; i < acks.size(); ++i) ASSERT_EQ(acks[i], next + static_cast<int>(i)) << "acks out of order";
    const int lastAck = next + static_cast<int>(acks.size()) - 1;

    SqlitePrefsStore store(path);
    ASSERT_TRUE(store.ok());
    ASSERT_TRUE(store.movedAside().empty()) << "a kill left the store unreadable";
    std::map<std::string, int> all = store.all();
    for (int i = next; i <= lastAck; ++i) expectedKeys += KeysOf(i, batches).size();
    for (int i = 0; i <= lastAck; ++i)
      for (const std::string& key : KeysOf(i, batches)) {
        auto it = all.find(key);
        ASSERT_TRUE(it != all.end() && it->second == i) << "acknowledged save " << key << " lost";
        ++checked;
      }
    // The save in flight at the kill may or may not have landed, and then whole; nothing beyond it can exist.
    const std::vector<std::string> inFlight = KeysOf(lastAck + 1, batches);
    if (all.size() > expectedKeys) {
      ASSERT_EQ(all.size(), expectedKeys + inFlight.size()) << "a batch landed in part, or saves never made exist";
      for (const std::string& key : inFlight) ASSERT_EQ(store.get(key), lastAck + 1) << key;
      expectedKeys += inFlight.size();
      ++unacknowledgedKept;
      next = lastAck + 2;
    } else {
      ASSERT_EQ(all.size(), expectedKeys) << "the store holds saves never made";
      next = lastAck + 1;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "crash test%s: %d kills, %d saves acknowledged, %ld acknowledged saves checked after reopening, "
      "%d in-flight saves found committed, %.1f s (seed %u)\n",
      batches ? " (batches)" : "", kills, next, checked, unacknowledgedKept, seconds, seed);
  ::testing::Test::RecordProperty("kills", kills);
  ::testing::Test::RecordProperty("saves_acknowledged", next);
  EXPECT_GT(next, kills) << "too few saves between kills for the test to mean much";
}

TEST(SqlitePrefsStoreCrash, EveryAcknowledgedSaveSurvivesAKill) { KillAndCheck(EnvInt("ER_CRASH_KILLS", 1000), false); }

TEST(SqlitePrefsStoreCrash, EveryAcknowledgedBatchSurvivesAKillWhole) {
  KillAndCheck(EnvInt("ER_CRASH_BATCH_KILLS", 400), true);
}

}  // namespace
}  // namespace er
