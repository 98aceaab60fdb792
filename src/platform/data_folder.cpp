// Where the player's files live: the per-user data folder of the desktop conventions.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "prefs_store.h"

namespace er {

namespace {
// An unset or empty variable counts as absent; the desktop conventions also ignore relative paths.
std::string AbsoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || v[0] != '/') return {};
  return v;
}
}  // namespace

std::string DefaultDataFolder() {
  if (std::string xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/eightrooms";
  std::string home = AbsoluteEnv("HOME");
  if (home.empty()) {
    // Services and some sandboxes run without HOME; the password database still knows it.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/')
      home = pw->pw_dir;
  }
  if (!home.empty()) return home + "/.local/share/eightrooms";
  return "/tmp/eightrooms-" + std::to_string(getuid());
}

}  // namespace er
