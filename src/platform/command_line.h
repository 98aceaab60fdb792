// What every program of the game does with --help, --version, a bad argument and a missing data folder.
#pragma once

#include <string>

namespace er::cli {

// "PROGRAM VERSION" on standard output (the --version answer).
void PrintVersion(const char* program);
// "PROGRAM: WHY" and a pointer to --help on standard error; returns the exit status for bad usage (2).
int BadUsage(const char* program, const std::string& why);
// A whole non-negative decimal number, or false (no sign, no trailing text, no overflow).
bool ParseCount(const std::string& text, unsigned long long& out);
// The data folder to use: the one named with --data, else the one found beside the program. When none is found it
// says where it looked on standard error and returns "".
std::string ResolveDataFolder(const char* program, const std::string& named);

// Walks a program's arguments one at a time, with the values options take and the two answers every program
// gives; a missing or malformed value ends the program with bad usage, as each program used to do by hand.
class Arguments {
 public:
  Arguments(const char* program, int argc, char** argv) : program_(program), argc_(argc), argv_(argv) {}
  // Moves to the next argument; false after the last.
  bool next();
  const std::string& arg() const { return arg_; }
  // The value of the current option (the following argument).
  std::string value();
  // The value as a whole number ("OPTION needs a whole number" otherwise).
  unsigned long long count();
  // The argument after the current one without taking it; null at the end (an optional value).
  const char* peek() const { return at_ + 1 < argc_ ? argv_[at_ + 1] : nullptr; }
  void skip() { ++at_; }
  // --help (usage printed) or --version (version printed): the program then exits 0.
  bool answered(void (*usage)()) const;

 private:
  const char* program_;
  int argc_;
  char** argv_;
  int at_ = 0;
  std::string arg_;
};

}  // namespace er::cli
