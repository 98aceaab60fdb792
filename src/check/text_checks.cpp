// Reads the keys of gettext catalogues and compares the languages table by table.
#include "check/text_checks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace er::check {

namespace {

// The text of a quoted PO string, escapes resolved; "" when the line holds no quoted string.
std::string Unquote(const std::string& line) {
  size_t open = line.find('"'), close = line.rfind('"');
  if (open == std::string::npos || close <= open) return {};
  std::string out;
  for (size_t i = open + 1; i < close; ++i) {
    if (line[i] == '\\' && i + 1 < close) {
      char e = line[++i];
      out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    } else {
      out += line[i];
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> ReadPoEntries(const std::string& text) {
  std::map<std::string, std::string> entries;
  std::string ctxt, str, *field = nullptr;
  bool haveCtxt = false;
  auto finish = [&] {
    if (haveCtxt) entries[ctxt] = str;
    ctxt.clear();
    str.clear();
    haveCtxt = false;
    field = nullptr;
  };
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    size_t b = line.find_first_not_of(" \t\r");
    if (b == std::string::npos) continue;
    line = line.substr(b);
    if (line[0] == '#') continue;
    if (line[0] == '"') {
      if (field) *field += Unquote(line);
      continue;
    }
    const std::string word = line.substr(0, line.find(' '));
    if (word == "msgctxt") {
      finish();
      haveCtxt = true;
      ctxt = Unquote(line);
      field = &ctxt;
    } else if (word == "msgstr" || word == "msgstr[0]") {
      str = Unquote(line);
      field = &str;
    } else {
      field = nullptr;  // msgid and further plural forms do not matter here
    }
  }
  finish();
  return entries;
}

void CheckTextTables(const std::string& textDir, Report& report) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(textDir, ec)) return;
  std::vector<std::string> languages;
  std::set<std::string> tables;
  for (auto& d : fs::directory_iterator(textDir, ec)) {
    if (!d.is_directory()) continue;
    languages.push_back(d.path().filename().string());
    for (auto& f : fs::directory_iterator(d.path(), ec))
      if (f.path().extension() == ".po") tables.insert(f.path().stem().string());
  }
  std::sort(languages.begin(), languages.end());
  size_t keys = 0;
  for (const std::string& table : tables) {
    std::map<std::string, std::map<std::string, std::string>> byLanguage;
    std::map<std::string, std::string> firstHolder;  // key -> a language that has it
    for (const std::string& lang : languages) {
      const fs::path file = fs::path(textDir) / lang / (table + ".po");
      std::ifstream in(file);
      if (!in) continue;
      byLanguage[lang] = ReadPoEntries(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
      for (auto& [k, v] : byLanguage[lang]) firstHolder.emplace(k, lang);
    }
    keys += firstHolder.size();
    for (const std::string& lang : languages) {
      const std::string file = (fs::path(textDir) / lang / (table + ".po")).string();
      auto it = byLanguage.find(lang);
      if (it == byLanguage.end()) {
        report.add(file, "", "", "the table is missing in this language (" + std::to_string(firstHolder.size()) + " keys)");
        continue;
      }
      for (auto& [key, holder] : firstHolder) {
        auto e = it->second.find(key);
        if (e == it->second.end())
          report.add(file, "", "msgctxt \"" + key + "\"", "missing (" + holder + " has it)");
        else if (e->second.empty())
          report.add(file, "", "msgctxt \"" + key + "\"", "has no text");
      }
    }
  }
  report.note(textDir + ": " + std::to_string(languages.size()) + " languages, " + std::to_string(tables.size()) +
              " tables, " + std::to_string(keys) + " keys");
}

}  // namespace er::check
