// Where the hint content gets its localized "HintTable": a table fetched by name in a language code and answered
// on the main loop. It asks only this of the shared text tables, so it can be pointed at them in one place.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace er {

using TextTableEntries = std::map<std::string, std::string>;
using TextTableDone = std::function<void(std::optional<TextTableEntries>)>;
using TextTableFetcher = std::function<void(const std::string& table, const std::string& language, TextTableDone done)>;

class HintTextSource {
 public:
  // Fetches `table` in `language` ("ENGLISH", ...); `done` gets the entries, or nothing when it cannot be had.
  static void Fetch(const std::string& table, const std::string& language, TextTableDone done);
  // Replaces where tables come from (the shared text tables; tests).
  static void SetFetcher(TextTableFetcher f);
  static void Reset();
};

}  // namespace er
