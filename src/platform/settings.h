// Build settings read from a JSON file: advertising unit ids, outside addresses, the bug-report endpoint.
#pragma once

#include <string>
#include <vector>

namespace er {

// One thing wrong with a settings file: the dotted key ("" for the whole file) and what is wrong with it.
struct SettingProblem {
  std::string key;
  std::string message;
};

class Settings {
 public:
  // Every setting the game reads, with its type and range, checked against a settings file's text: what
  // the game logs when it reads the file, and what the data checker reports.
  static std::vector<SettingProblem> Check(const std::string& text);
  // Reads settings from this file from now on (the `--settings` option); "" returns to the default file:
  // config/settings.json beside the data folder, else the installed one (etc/eightrooms/settings.json).
  static void UseFile(const std::string& path);
  // The text at a dotted path ("ads.banner"); "" when it is absent, not a text or breaks its rule.
  static std::string Get(const std::string& path);
  // The number at a dotted path; `fallback` when it is absent, not a number or out of its range.
  static double GetNumber(const std::string& path, double fallback);
  // Every text under a section ("links"), in key order.
  static std::vector<std::string> Texts(const std::string& section);
  // The file in use (after the first read), and the default one for a data folder.
  static std::string File();
  static std::string DefaultFile(const std::string& dataDir);
  // Forgets what was read (a new process).
  static void Reset();
};

}  // namespace er
