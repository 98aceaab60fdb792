// eightrooms-sim: runs a script against the game without window or sound device and prints the trace.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/player_settings.h"
#include "sim/simulator.h"

namespace {

// Reads a whole script, runs it in a simulator and returns its result as the exit code. When the
// script asks for a restart, the program replaces itself with a new process that goes on at the
// right line. What survives is the store on disk, the script file and the options passed along.
// Temporary files are removed only by a process that reaches the end of main.
constexpr const char* kProgram = "eightrooms-sim";

void usage() {
  std::printf(
      "usage: eightrooms-sim [--store FILE] [--data DIR] [--settings FILE] [SCRIPT]\n"
      "Runs the game without a window or sound device: reads commands from SCRIPT or standard input, one a line,\n"
      "and prints the trace. Exits 0 when every expect line held, 1 when one failed, 2 on bad usage.\n"
      "  --data DIR       the game's data folder (default: found beside the program)\n"
      "  --store FILE     the saved game (default: a temporary file, removed at the end)\n"
      "  --settings FILE  the build settings (default: the ones beside the data, else the installed ones)\n"
      "  --help, --version\n");
}

// Makes a new empty file in /tmp and returns its path, or an empty string on failure. mkstemp
// writes the chosen name over the X's, so it needs a writable copy with a closing zero, and the
// pattern must end in six X's.
std::string tempPath(const char* pattern) {
  std::string p = std::string("/tmp/") + pattern;
  std::vector<char> buf(p.begin(), p.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return "";
  close(fd);
  return buf.data();
}

}  // namespace

int main(int argc, char** argv) {
  er::SimOptions opts;
  std::string script, startScene;
  std::size_t resumeLine = 0;
  // These say that the store or script is a temporary file to be removed at the end. They travel
  // through a restart, since the process that made the file is not the one that finishes.
  bool tempStore = false, tempScript = false;
  std::string dataDir;
  for (er::cli::Arguments args(kProgram, argc, argv); args.next();) {
    const std::string& a = args.arg();
    // What matches no option is the script. A lone - means standard input, any other word starting
    // with - is refused, and so is a second script.
    if (a == "--store") opts.store = args.value();
    else if (a == "--data") dataDir = args.value();
    else if (a == "--settings") opts.settings = args.value();
    else if (a == "--resume-line") {  // set by a restart
      unsigned long long n = 0;
      if (!er::cli::ParseCount(args.value(), n))
        return er::cli::BadUsage(kProgram, "--resume-line needs a line number");
      resumeLine = std::size_t(n);
    } else if (a == "--start-scene") startScene = args.value();       // set by a restart
    else if (a == "--device-language") opts.language = args.value();  // set by a restart
    else if (a == "--temp-store") tempStore = true;                   // set by a restart
    else if (a == "--temp-script") tempScript = true;                 // set by a restart
    else if (args.answered(usage)) return 0;
    else if (!a.empty() && a[0] == '-' && a != "-") return er::cli::BadUsage(kProgram, "unknown option " + a);
    else if (!script.empty()) return er::cli::BadUsage(kProgram, "one script at a time (" + script + " and " + a + ")");
    else script = a;
  }
  opts.dataDir = er::cli::ResolveDataFolder(kProgram, dataDir);
  if (opts.dataDir.empty()) return 2;

  // The script is kept whole in memory, because standard input cannot be read a second time and a
  // restart may need the text again.
  std::stringstream text;
  if (script.empty() || script == "-") text << std::cin.rdbuf();
  else {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "%s: cannot read script %s\n", kProgram, script.c_str());
      return 2;
    }
    text << in.rdbuf();
  }
  std::vector<std::string> lines;
  for (std::string l; std::getline(text, l);) lines.push_back(l);

  // A store on disk even without --store, so that a restart finds what was saved.
  if (opts.store.empty()) {
    opts.store = tempPath("eightrooms-sim-XXXXXX");
    // Only the name is wanted: the empty file goes, so that the game starts with no store at all.
    std::remove(opts.store.c_str());
    tempStore = true;
  }

  er::Simulator sim(opts);
  int rc = 0;
  // A scene that cannot be started gives exit code 2, and then no script line runs.
  if (!startScene.empty()) {
    std::string msg;
    std::printf("0.000 restart\n");
    if (!sim.startScene(startScene, msg)) {
      std::fprintf(stderr, "%s", msg.c_str());
      rc = 2;
    }
  }
  std::size_t restartAt = 0;
  // A result of -1 asks for a restart, with restartAt holding the line to go on from; other
  // results become the exit code.
  if (rc == 0) rc = sim.runLines(lines, resumeLine, &restartAt);
  // execv drops whatever is still in the output buffer, so the trace must be written out before
  // it.
  std::fflush(stdout);

  if (rc == -1) {
    // The process dies here, as a killed app would: nothing runs on the way out.
    if (script.empty() || script == "-") {
      script = tempPath("eightrooms-script-XXXXXX");
      // The unnamed stream closes at the end of this statement, so the file is complete before the
      // new process reads it.
      std::ofstream(script) << text.str();
      tempScript = true;
    }
    // The program starts again at the title, once the game has one.
    const bool hasTitle = std::ifstream(opts.dataDir + "/scenes/TitleScene.json").good();
    // The new process starts with fresh variables, so what it needs is spelled out here. The
    // device language is taken from opts as it stands now.
    std::vector<std::string> args = {argv[0],
                                     "--store",
                                     opts.store,
                                     "--data",
                                     opts.dataDir,
                                     "--resume-line",
                                     std::to_string(restartAt),
                                     "--start-scene",
                                     hasTitle ? std::string("TitleScene") : sim.firstScene(),
                                     "--device-language",
                                     opts.language};
    if (!opts.settings.empty()) {
      args.push_back("--settings");
      args.push_back(opts.settings);
    }
    if (tempStore) args.push_back("--temp-store");
    if (tempScript) args.push_back("--temp-script");
    args.push_back(script);
    // The pointers lead into the strings of args, so args must not change after this. execv needs
    // the null at the end.
    std::vector<char*> cargs;
    for (auto& s : args) cargs.push_back(s.data());
    cargs.push_back(nullptr);
    // This path names the running program itself, whatever argv[0] says. The call returns only
    // when it fails.
    execv("/proc/self/exe", cargs.data());
    std::perror("restart failed");
    // _exit skips destructors and exit handlers, so even a failed restart does not wind the
    // simulator down.
    _exit(2);
  }
  if (tempStore) {
    // Two stores with four endings each make eight names, the endings being those SQLite gives its
    // side files. Removing a name that does not exist does no harm.
    for (const std::string& file : {opts.store, er::SettingsStoreBeside(opts.store)})
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((file + suffix).c_str());
  }
  if (tempScript) std::remove(script.c_str());
  return rc;
}
