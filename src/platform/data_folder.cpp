// Where the player's files live (the per-user data folder of the desktop conventions), and where the game's own
// data and settings are, found from the program's own place so that it runs from any working folder.
#include "data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "prefs_store.h"

namespace er {

namespace fs = std::filesystem;

namespace {
std::string g_programFolder;

bool HoldsScenes(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "scenes" / "TitleScene.json", ec) ||
         fs::is_regular_file(dir / "scenes" / "Stage1Scene.json", ec);
}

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

void SetProgramFolder(const std::string& folder) { g_programFolder = folder; }

std::string ProgramFolder() {
  if (!g_programFolder.empty()) return g_programFolder;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string FindGameData(const std::string& programFolder) {
  if (programFolder.empty()) return {};
  const fs::path here(programFolder);
  std::vector<fs::path> places = {here / "data", here / ".." / "share" / "eightrooms"};
  // A build folder names the sources' data in a file of its own: its data/ is the build's output.
  std::ifstream named(here / "data-folder.txt");
  if (std::string line; std::getline(named, line) && !line.empty() && line[0] == '/') places.emplace_back(line);
  for (const fs::path& dir : places) {
    if (!HoldsScenes(dir)) continue;
    std::error_code ec;
    const fs::path real = fs::canonical(dir, ec);
    return (ec ? dir : real).string();
  }
  return {};
}

std::string GameDataPlaces(const std::string& programFolder) {
  if (programFolder.empty()) return "the program's own folder is unknown";
  const fs::path here(programFolder);
  return (here / "data").lexically_normal().string() + " or " +
         (here / ".." / "share" / "eightrooms").lexically_normal().string();
}

std::string InstalledSettingsFile(const std::string& programFolder) {
  std::error_code ec;
  fs::path prefix = fs::weakly_canonical(fs::path(programFolder) / "..", ec);
  if (ec) prefix = fs::path(programFolder) / "..";
  // The FHS keeps the configuration of /usr in /etc (and so does a system root unpacked elsewhere); every other
  // prefix has its own etc.
  const fs::path etc = prefix.filename() == "usr" ? prefix.parent_path() / "etc" : prefix / "etc";
  return (etc / "eightrooms" / "settings.json").string();
}

}  // namespace er
