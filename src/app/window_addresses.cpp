// Reads the outside addresses a settings file names, for the frontends' allow-lists.
#include "app/window_addresses.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace er {

std::set<std::string> AddressesIn(const std::string& file) {
  std::set<std::string> out;
  if (file.empty()) return out;
  std::ifstream in(file);
  // Parse errors come back as a discarded value instead of an exception, and comments in the file
  // are accepted.
  const auto doc = nlohmann::json::parse(in, nullptr, false, true);
  if (doc.is_discarded()) {
    std::fprintf(stderr, "eightrooms: settings %s are not readable JSON; no address can be opened\n", file.c_str());
    return out;
  }
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& v) {
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      if (s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0) out.insert(s);
    } else if (v.is_structured()) {
      for (auto& x : v) walk(x);
    }
  };
  walk(doc);
  return out;
}

}  // namespace er
