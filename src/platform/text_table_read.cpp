// Reads one compiled catalogue (MO): msgctxt is the entry key, msgid the English, msgstr the text.
//
// msgfmt leaves out fuzzy and untranslated entries, which the game still has to know (it shows their source and
// logs them), so the build marks them before compiling (tools/text/compile-catalogue.sh): they are stored with
// their text (the source where there is none), and the header lists their keys under the two fields below.
#include <fstream>
#include <iterator>
#include <set>

#include "mo_file.h"
#include "text_table.h"

namespace er {

namespace {
constexpr std::string_view kFuzzyField = "X-Eightrooms-Fuzzy";
constexpr std::string_view kUntranslatedField = "X-Eightrooms-Untranslated";

std::set<std::string, std::less<>> wordsOf(std::string_view list) {
  std::set<std::string, std::less<>> words;
  while (!list.empty()) {
    const std::size_t start = list.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    list.remove_prefix(start);
    const std::size_t end = std::min(list.find(' '), list.size());
    words.emplace(list.substr(0, end));
    list.remove_prefix(end);
  }
  return words;
}

// The first of a plural message's forms; a singular one is whole.
std::string_view firstForm(std::string_view s) { return s.substr(0, s.find('\0')); }
}  // namespace

TextTable TextTable::ReadFile(const std::string& path, std::string name, std::string language) {
  TextTable t(std::move(name), std::move(language));
  std::ifstream in(path, std::ios::binary);
  if (!in.good()) return t;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    t.problems_.push_back(path + ": cannot be read");
    return t;
  }
  const MoFile file(std::move(bytes));
  if (!file.ok()) {
    t.problems_.push_back(path + ": " + file.why());
    return t;
  }
  t.found_ = true;
  const std::string_view type = file.headerField("Content-Type");
  const std::size_t at = type.find("charset=");
  const std::string charset(at == std::string_view::npos ? std::string_view() : type.substr(at + 8));
  if (charset != "UTF-8" && charset != "utf-8")
    t.problems_.push_back(path + ": charset is \"" + charset + "\"; the tables are read as UTF-8");
  const auto fuzzy = wordsOf(file.headerField(kFuzzyField));
  const auto untranslated = wordsOf(file.headerField(kUntranslatedField));
  for (const MoFile::Message& m : file.messages()) {
    const std::string_view original = firstForm(m.original);
    const std::size_t split = original.find('\x04');
    if (split == std::string_view::npos) {
      if (!original.empty())
        t.problems_.push_back(path + ": entry \"" + std::string(original) + "\" has no key (msgctxt)");
      continue;  // the header, or an entry nobody can ask for
    }
    const std::string key(original.substr(0, split));
    Entry e{std::string(original.substr(split + 1)), std::string(firstForm(m.translation)), fuzzy.count(key) > 0};
    // An untranslated entry carries its source as text only so that msgfmt keeps it.
    if (untranslated.count(key)) e.translation.clear();
    if (t.entries_.emplace(key, std::move(e)).second) t.order_.push_back(key);
  }
  return t;
}

}  // namespace er
