// The victim of the crash test: streams saves key_i = i and reports each index once set() has returned.
// With "batches", save i is a batch of key_i and i % 3 more keys (key_i_1, key_i_2), committed together.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/prefs_store.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "batches")) {
    std::fprintf(stderr, "usage: %s STORE-FILE FIRST-INDEX [batches]\n", argv[0]);
    return 2;
  }
  er::SqlitePrefsStore store(argv[1]);
  // A store that had to be set aside means an earlier kill left it unreadable: that is the failure.
  if (!store.ok() || !store.movedAside().empty()) {
    std::fprintf(stderr, "writer: the store at %s did not open cleanly\n", argv[1]);
    return 3;
  }
  for (int i = std::atoi(argv[2]);; ++i) {
    if (argc == 4) {
      store.beginBatch();
      store.set("key_" + std::to_string(i), i);
      for (int j = 1; j <= i % 3; ++j) store.set("key_" + std::to_string(i) + "_" + std::to_string(j), i);
      if (!store.endBatch()) return 4;
    } else if (!store.set("key_" + std::to_string(i), i)) {
      return 4;
    }
    // One write() per line and no stdio buffer, so every acknowledgement leaves at once and whole.
    char line[24];
    int n = std::snprintf(line, sizeof line, "%d\n", i);
    if (::write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) return 5;
  }
}
