// Reads the catalogues as the game does and compares the languages table by table.
#include "check/text_checks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "platform/text_table.h"
#include "text/text_writer.h"

namespace er::check {

namespace {
namespace fs = std::filesystem;

// The language and table swap places between this function and PathIn. All are strings, so a
// mix-up would compile and just look for the wrong file.
std::string TableFile(const std::string& textDir, const std::string& lang, const std::string& table) {
  return TextTable::PathIn(textDir, table, lang);
}

// Findings name the translators' PO file where there is one, since that is where they are mended.
std::string ShownFile(const std::string& textDir, const std::string& sourceDir, const std::string& lang,
                      const std::string& table) {
  // With the error_code a failed lookup of the PO file does not throw; the finding then names the
  // compiled table instead.
  std::error_code ec;
  if (!sourceDir.empty()) {
    const fs::path po = fs::path(sourceDir) / lang / (table + ".po");
    if (fs::exists(po, ec)) return po.string();
  }
  return TableFile(textDir, lang, table);
}
}  // namespace

// Works in three passes: gather the table names, load each table in every language, then hold each
// language against the union of the keys.
void CheckTextTables(const std::string& textDir, Report& report, const std::string& sourceDir) {
  std::error_code ec;
  if (!fs::is_directory(textDir, ec)) return;
  // The names are the union over all languages, so a table found in just one is still checked in
  // the others. A language folder that cannot be opened yields an end iterator and adds no names.
  std::set<std::string> tables;
  for (const char* lang : TextTable::kLanguages)
    for (auto& f : fs::directory_iterator(fs::path(textDir) / lang, ec))
      if (f.path().extension() == ".mo") tables.insert(f.path().stem().string());
  size_t keys = 0;
  for (const std::string& table : tables) {
    std::map<std::string, TextTable> byLanguage;
    // emplace keeps the first entry, so a key is credited to the earliest language in kLanguages
    // that has it, and that name appears in the "missing" findings.
    std::map<std::string, std::string> holder;  // key -> a language that has it
    for (const char* lang : TextTable::kLanguages) {
      const std::string file = TableFile(textDir, lang, table);
      if (!fs::exists(file, ec)) {
        // A missing table is one finding. As the language never enters byLanguage, its keys are
        // not reported one by one as well.
        report.add(ShownFile(textDir, sourceDir, lang, table), "", "", "the table is missing in this language");
        continue;
      }
      TextTable t = TextTable::ReadFile(file, table, lang);
      for (const std::string& p : t.problems()) report.add({"", "", "", p});
      // The keys and problems must be read before t is moved into the map on the next step.
      for (const std::string& k : t.keys()) holder.emplace(k, lang);
      byLanguage.emplace(lang, std::move(t));
    }
    // A key counts once per table however many languages hold it, so the same key in two tables
    // counts twice.
    keys += holder.size();
    // This has to wait until all languages are loaded, since a later one may still add keys to
    // holder. The else keeps a missing key from also being reported as untranslated.
    for (auto& [lang, t] : byLanguage) {
      const std::string file = ShownFile(textDir, sourceDir, lang, table);
      for (auto& [key, from] : holder) {
        if (!t.Contains(key)) report.add(file, "", "msgctxt \"" + key + "\"", "missing (" + from + " has it)");
        else if (!t.Translated(key)) report.add(file, "", "msgctxt \"" + key + "\"", "has no text of its own");
      }
    }
  }
  report.note(textDir + ": " + std::to_string(TextTable::kLanguages.size()) + " languages, " +
              std::to_string(tables.size()) + " tables, " + std::to_string(keys) + " keys");
}

void CheckTextReferences(const SceneModel& s, const std::string& textDir, Report& report) {
  std::error_code ec;
  for (const ModelComponent& c : s.components()) {
    // Each language without the table gets its own finding. An empty name is skipped, as no table
    // is asked for.
    if (std::string table = c.str("targetTableName"); !table.empty())
      for (const char* lang : TextTable::kLanguages)
        if (!fs::exists(TableFile(textDir, lang, table), ec))
          report.add(s.file(), s.objectOf(c).path, c.type + ".targetTableName",
                     "names the table \"" + table + "\", which " + lang + " does not have");
    if (c.isA("TapMessageShow"))
      if (std::string key = c.str("MessageOverview"); !key.empty() && !TextWriter::HotSpotRemark(key))
        report.add(s.file(), s.objectOf(c).path, c.type + ".MessageOverview",
                   "\"" + key + "\" is not a remark the message writer knows, so the tap says nothing");
  }
}

}  // namespace er::check
