// The shared command-line answers of the game's programs; the version comes from the build (ER_VERSION).
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "data_folder.h"

#ifndef ER_VERSION
#error "ER_VERSION must name the game's version"
#endif

namespace er::cli {

void PrintVersion(const char* program) { std::printf("%s %s\n", program, ER_VERSION); }

int BadUsage(const char* program, const std::string& why) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", program, why.c_str(), program);
  return 2;
}

// Twenty digits are enough for the largest 64-bit value, 18446744073709551615. The digit check
// comes first because strtoull itself would accept leading spaces and a sign.
bool ParseCount(const std::string& text, unsigned long long& out) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // strtoull sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number; 99999999999999999999 passes the length check and is caught
  // this way.
  errno = 0;
  char* end = nullptr;
  out = std::strtoull(text.c_str(), &end, 10);
  return errno == 0 && end != nullptr && *end == '\0';
}

std::string ResolveDataFolder(const char* program, const std::string& named) {
  if (!named.empty()) return named;
  const std::string folder = ProgramFolder();
  std::string found = FindGameData(folder);
  if (found.empty())
    std::fprintf(stderr, "%s: the game's data is not in %s; name its folder with --data DIR\n", program,
                 GameDataPlaces(folder).c_str());
  return found;
}

// at_ starts at 0, the program's name, so the first call yields argv[1].
bool Arguments::next() {
  if (at_ + 1 >= argc_) return false;
  arg_ = argv_[++at_];
  return true;
}

// Advances at_ but leaves arg_ on the option, so that count() can still name the option when its
// value is malformed.
std::string Arguments::value() {
  if (at_ + 1 >= argc_) std::exit(BadUsage(program_, arg_ + " needs a value"));
  return argv_[++at_];
}

unsigned long long Arguments::count() {
  unsigned long long n = 0;
  if (!ParseCount(value(), n)) std::exit(BadUsage(program_, arg_ + " needs a whole number"));
  return n;
}

bool Arguments::answered(void (*usage)()) const {
  if (arg_ == "-h" || arg_ == "--help") usage();
  else if (arg_ == "--version") PrintVersion(program_);
  else return false;
  return true;
}

}  // namespace er::cli
