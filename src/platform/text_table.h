// Localized text tables: compiled gettext catalogues <lang>/<Table>.mo, read off the main loop, delivered on it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "routine.h"

namespace er {

class Component;

// One catalogue: entry key (msgctxt) -> English source (msgid) and translation (msgstr).
class TextTable {
 public:
  // The language folders the game ships; the first is the source language.
  static constexpr std::array<const char*, 4> kLanguages = {"en", "ja", "zh_TW", "ko"};

  TextTable() = default;
  TextTable(std::string name, std::string language) : name_(std::move(name)), language_(std::move(language)) {}

  const std::string& name() const { return name_; }
  const std::string& language() const { return language_; }
  // Whether the catalogue file was there and could be read.
  bool found() const { return found_; }
  // Entry keys in the catalogue's order (msgfmt sorts them).
  const std::vector<std::string>& keys() const { return order_; }
  bool Contains(const std::string& key) const { return entries_.count(key) > 0; }
  // Whether the entry has a usable translation of its own (English entries always have).
  bool Translated(const std::string& key) const;
  // The English source text of an entry ("" when absent).
  std::string Source(const std::string& key) const;
  // What reading the file reported ("file:line: text"), in order.
  const std::vector<std::string>& problems() const { return problems_; }

  // The text shown for an entry. An absent key gives "" and an untranslated entry its English source;
  // both are logged with table, key and language.
  std::string GetEntry(const std::string& key) const;

  // Reads a catalogue file now (the loading worker, tools and checks).
  static TextTable ReadFile(const std::string& path, std::string name, std::string language);

  // Fetches a table by name in the selected language for `owner`. `done` runs on the main loop one or more
  // frames after the request (never in the requesting frame), and never once the owner is destroyed.
  static RoutineId Fetch(Component& owner, const std::string& name, std::function<void(const TextTable&)> done);
  static RoutineId Fetch(Component& owner, const std::string& name, const std::string& language,
                         std::function<void(const TextTable&)> done);

  // The game tells the tables which language folder to use; anything that is not a shipped folder means "en".
  static void SetLanguageSource(std::function<std::string()> source);
  static std::string SelectedLanguage();
  // Where the language folders are; empty means the catalogue folder of the engine's data folder.
  static void SetFolder(std::string folder);
  static std::string Folder();
  // The catalogues of a data folder: "<data folder>/text", except for the source tree's data folder, whose
  // catalogues the build compiles into the build tree. The one place the programs look the tables up.
  static std::string CatalogueFolder(const std::string& dataDir);
  static std::string PathOf(const std::string& name, const std::string& language);
  static std::string PathIn(const std::string& folder, const std::string& name, const std::string& language);
  // Frames from a request to its delivery (at least 1): lets a test play a slow device.
  static void SetDeliveryFrames(int frames);
  // Drops the loaded catalogues and the folder and delay settings (program start).
  static void ResetLoaded();

 private:
  struct Entry {
    std::string source, translation;
    bool fuzzy = false;
  };
  void log(const std::string& what) const;

  std::string name_, language_;
  bool found_ = false;
  std::map<std::string, Entry> entries_;
  std::vector<std::string> order_;
  std::vector<std::string> problems_;
};

}  // namespace er
