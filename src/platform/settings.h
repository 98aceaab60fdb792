// Build settings read from a JSON file: advertising unit ids, outside addresses, the bug-report endpoint.
#pragma once

#include <string>
#include <vector>

namespace er {

class Settings {
 public:
  // Reads settings from this file from now on (the `--settings` option); "" returns to the default file:
  // config/settings.json beside the data folder, else the installed one (etc/eightrooms/settings.json).
  static void UseFile(const std::string& path);
  // The text at a dotted path ("ads.banner"); "" when it is absent or not a text.
  static std::string Get(const std::string& path);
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
