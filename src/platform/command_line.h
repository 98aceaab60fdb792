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

}  // namespace er::cli
