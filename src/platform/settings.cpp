// Settings are read once, on first use, from the chosen file; a missing or broken file is logged and reads as empty.
#include "settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data_folder.h"
#include "engine.h"

namespace er {

namespace {
std::string g_override;
bool g_loaded = false;
std::string g_file;
nlohmann::json g_doc = nlohmann::json::object();

const nlohmann::json& doc() {
  if (g_loaded) return g_doc;
  g_loaded = true;
  g_file = !g_override.empty() ? g_override : Settings::DefaultFile(Engine::get().dataDir());
  g_doc = nlohmann::json::object();
  std::ifstream in(g_file, std::ios::binary);
  if (!in) {
    Debug::LogError("settings file " + g_file + " cannot be read");
    return g_doc;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    g_doc = nlohmann::json::parse(ss.str());
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large for any type
    Debug::LogError("settings file " + g_file + " is not valid JSON: " + e.what());
  }
  if (!g_doc.is_object()) g_doc = nlohmann::json::object();
  return g_doc;
}

const nlohmann::json* at(const std::string& path) {
  const nlohmann::json* cur = &doc();
  std::size_t pos = 0;
  while (pos <= path.size()) {
    const std::size_t dot = path.find('.', pos);
    const std::string part = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(part);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) return cur;
    pos = dot + 1;
  }
  return nullptr;
}
}  // namespace

void Settings::UseFile(const std::string& path) {
  g_override = path;
  g_loaded = false;
}

std::string Settings::Get(const std::string& path) {
  const nlohmann::json* v = at(path);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

double Settings::GetNumber(const std::string& path, double fallback) {
  const nlohmann::json* v = at(path);
  return v && v->is_number() ? v->get<double>() : fallback;
}

std::vector<std::string> Settings::Texts(const std::string& section) {
  std::vector<std::string> out;
  const nlohmann::json* v = at(section);
  if (v && v->is_object())
    for (auto& [k, e] : v->items())
      if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

std::string Settings::DefaultFile(const std::string& dataDir) {
  // A source tree keeps config/ beside data/; an installed game keeps its settings in the etc of its prefix.
  const std::string beside = dataDir + "/../config/settings.json";
  std::error_code ec;
  if (std::filesystem::is_regular_file(beside, ec)) return beside;
  const std::string installed = InstalledSettingsFile(ProgramFolder());
  return std::filesystem::is_regular_file(installed, ec) ? installed : beside;
}

std::string Settings::File() {
  doc();
  return g_file;
}

void Settings::Reset() {
  g_override.clear();
  g_loaded = false;
  g_file.clear();
  g_doc = nlohmann::json::object();
}

}  // namespace er
