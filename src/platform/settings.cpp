// Settings are read once, on first use, from the chosen file; every setting is checked against its rule then,
// each problem logged with the file and key, and a setting that breaks its rule reads as absent.
#include "settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data_folder.h"
#include "engine.h"

namespace er {

namespace {

// The settings the game reads. Addresses are absolute web addresses (http or https): the links open in the
// browser or the store app, and the report is posted to one.
struct Rule {
  // Always "section.key": CheckDoc takes the part before the dot as the section name.
  const char* path;
  enum class Kind { Text, Address, Seconds } kind;
  // When false, a missing key is not reported and the caller's fallback applies.
  bool required;
};
constexpr Rule kRules[] = {
    {"ads.banner", Rule::Kind::Text, true},
    {"ads.interstitialContinue", Rule::Kind::Text, true},
    {"ads.interstitialBackHome", Rule::Kind::Text, true},
    {"ads.interstitialStageChange", Rule::Kind::Text, true},
    {"ads.rewarded", Rule::Kind::Text, true},
    {"ads.appOpen", Rule::Kind::Text, true},
    {"links.storePage", Rule::Kind::Address, true},
    {"links.messagingChannel", Rule::Kind::Address, true},
    {"bugReport.endpoint", Rule::Kind::Address, true},
    {"bugReport.timeoutSeconds", Rule::Kind::Seconds, false},
};
// Inclusive: 300 passes, 300.5 does not.
constexpr double kMaxSeconds = 300;

// Matches the full dotted path only. A bare section such as "links" gives null, which is how at()
// can hand a whole section to Texts.
const Rule* RuleFor(const std::string& path) {
  for (const Rule& r : kRules)
    if (path == r.path) return &r;
  return nullptr;
}

std::string TypeName(const nlohmann::json& v) {
  if (v.is_string()) return "a text";
  if (v.is_number()) return "a number";
  if (v.is_boolean()) return "true or false";
  if (v.is_null()) return "null";
  if (v.is_array()) return "a list";
  return "a section";
}

// What is wrong with one value under its rule; "" when nothing is.
std::string Judge(const Rule& r, const nlohmann::json& v) {
  switch (r.kind) {
    case Rule::Kind::Text:
      if (!v.is_string()) return "must be a text (the game reads this setting as a text), not " + TypeName(v);
      if (v.get<std::string>().empty()) return "must not be empty";
      return "";
    case Rule::Kind::Address: {
      if (!v.is_string()) return "must be an address (the game reads this setting as a text), not " + TypeName(v);
      const std::string a = v.get<std::string>();
      const bool web = (a.rfind("https://", 0) == 0 && a.size() > 8) || (a.rfind("http://", 0) == 0 && a.size() > 7);
      if (!web) return "must be a web address starting with https:// or http://, not '" + a + "'";
      // Unsigned, because with a signed char the bytes of UTF-8 letters would be negative and
      // count as control characters.
      for (unsigned char c : a)
        if (c <= ' ' || c == 0x7f) return "must be an address without spaces or control characters";
      return "";
    }
    case Rule::Kind::Seconds:
      if (!v.is_number()) return "must be a number of seconds, not " + TypeName(v);
      // Zero is refused, since the lower bound is exclusive.
      if (double d = v.get<double>(); !(d > 0 && d <= kMaxSeconds))
        return "must be a number of seconds above 0 and at most " + std::to_string(int(kMaxSeconds));
      return "";
  }
  return "";
}

// Walks one object level per dotted part. For "ads.banner" the first pass finds the dot at 3,
// steps into "ads" and sets pos to 4; the second finds no dot and returns "banner". The pointer
// refers into `root`, so it is good only until that document changes.
const nlohmann::json* Lookup(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* cur = &root;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    const std::size_t dot = path.find('.', pos);
    const std::string part = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    // A part that is not an object cannot be descended into, so "ads": 5 makes "ads.banner"
    // absent.
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(part);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) return cur;
    pos = dot + 1;
  }
  return nullptr;
}

// Works in two passes: the first goes through the file for names no rule knows, the second goes
// through the rules for values that are missing or wrong. Problems are collected, not stopped at,
// so one run lists them together.
std::vector<SettingProblem> CheckDoc(const nlohmann::json& doc) {
  std::vector<SettingProblem> out;
  if (!doc.is_object()) return {{"", "must hold an object of sections, not " + TypeName(doc)}};
  // Keys starting with "//" are comments.
  auto comment = [](const std::string& k) { return k.rfind("//", 0) == 0; };
  for (auto& [section, body] : doc.items()) {
    if (comment(section)) continue;
    bool known = false;
    // The added dot makes the whole section name count: "ad." does not match "ads.banner", while
    // "ads." does.
    for (const Rule& r : kRules) known = known || std::string(r.path).rfind(section + ".", 0) == 0;
    if (!known) {
      out.push_back({section, "is not a section the game reads (a misspelt name?)"});
    } else if (!body.is_object()) {
      out.push_back({section, "must be a section of settings, not " + TypeName(body)});
    } else {
      for (auto& [key, v] : body.items())
        if (!comment(key) && !RuleFor(section + "." + key))
          out.push_back({section + "." + key, "is not a setting the game reads (a misspelt name?)"});
    }
  }
  // If a section has the wrong type, its required keys are reported here as missing too, besides
  // the section's own problem.
  for (const Rule& r : kRules) {
    const nlohmann::json* v = Lookup(doc, r.path);
    if (!v) {
      if (r.required) out.push_back({r.path, "is missing; the game reads this setting as a text"});
      continue;
    }
    if (std::string why = Judge(r, *v); !why.empty()) out.push_back({r.path, why});
  }
  return out;
}

std::string g_override;
bool g_loaded = false;
std::string g_file;
nlohmann::json g_doc = nlohmann::json::object();

const nlohmann::json& doc() {
  if (g_loaded) return g_doc;
  // Set before reading, so a missing or broken file is tried and logged once, not at each lookup.
  // UseFile or Reset clears it.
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
    // The throw leaves g_doc as the empty object set above, so the check that follows also logs
    // each required setting as missing.
    Debug::LogError("settings file " + g_file + " is not valid JSON: " + e.what());
  }
  for (const SettingProblem& p : CheckDoc(g_doc))
    Debug::LogError("settings file " + g_file + ": " + (p.key.empty() ? "" : p.key + ": ") + p.message);
  // CheckDoc has to see the original value to report its type, so a root such as a list is
  // replaced only afterwards.
  if (!g_doc.is_object()) g_doc = nlohmann::json::object();
  return g_doc;
}

// The value at a path, or nothing when it is absent or breaks its rule.
const nlohmann::json* at(const std::string& path) {
  const nlohmann::json* v = Lookup(doc(), path);
  // The rule is judged again on each read, because loading only logs a bad value and leaves it in
  // g_doc.
  if (const Rule* r = RuleFor(path); v && r && !Judge(*r, *v).empty()) return nullptr;
  return v;
}
}  // namespace

// Works on its own local document, leaving the loaded settings and the log untouched.
std::vector<SettingProblem> Settings::Check(const std::string& text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return {{"", std::string("is not valid JSON: ") + e.what()}};
  }
  return CheckDoc(doc);
}

// Nothing is read here; the next lookup loads the file and replaces g_doc, ending the life of
// pointers got from at().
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

// The JSON library keeps object members sorted by name, which gives the key order. A missing
// section gives an empty list.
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
  // The error code form returns false for a missing path, not an exception.
  if (std::filesystem::is_regular_file(beside, ec)) return beside;
  const std::string installed = InstalledSettingsFile(ProgramFolder());
  // With neither file present the path beside the data folder is returned, so that is the one
  // named in the log.
  return std::filesystem::is_regular_file(installed, ec) ? installed : beside;
}

std::string Settings::File() {
  // Forces the load, since g_file is empty until doc() has chosen a file.
  doc();
  return g_file;
}

// Unlike UseFile, this drops the override as well, so the next lookup goes back to the default
// file.
void Settings::Reset() {
  g_override.clear();
  g_loaded = false;
  g_file.clear();
  g_doc = nlohmann::json::object();
}

}  // namespace er
