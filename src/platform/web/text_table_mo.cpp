// Reads the compiled form of a text table in the browser: data/text/<lang>/<Table>.mo, made from the .po by
// msgfmt when the site is built. The key is the msgctxt ("key\x04English"), the English the msgid.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/text_table.h"

namespace er {

namespace {

// Loads a whole MO file into memory and turns its entries into a TextTable. The first word tells
// the byte order; the header then gives the entry count and the offsets of two parallel tables,
// one of originals and one of translations. Each read is checked against the file size, and what
// can't be read is noted in problems_ while the entries gathered so far stay.
constexpr std::uint32_t kMagic = 0x950412de, kSwapped = 0xde120495;

// Reverses the four bytes: 0xde120495 becomes 0x950412de.
std::uint32_t swap32(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

}  // namespace

TextTable TextTable::ReadFile(const std::string& poPath, std::string name, std::string language) {
  TextTable t(std::move(name), std::move(language));
  std::string path = poPath;
  // "Menu.po" becomes "Menu.mo"; a path with another ending is opened as given.
  if (path.size() > 3 && path.compare(path.size() - 3, 3, ".po") == 0) path.replace(path.size() - 3, 3, ".mo");
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened yields an empty table with no problem noted and found_ not set by
  // this function.
  if (!in) return t;
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto word = [&](std::size_t at, std::uint32_t& out, bool swapped) {
    if (at + 4 > file.size()) return false;
    std::memcpy(&out, file.data() + at, 4);
    if (swapped) out = swap32(out);
    return true;
  };
  std::uint32_t magic = 0, count = 0, originals = 0, translations = 0;
  bool swapped = false;
  if (!word(0, magic, false) || (magic != kMagic && magic != kSwapped)) {
    t.problems_.push_back(path + ": not a compiled catalogue (MO file)");
    return t;
  }
  swapped = magic == kSwapped;
  // Offset 4 holds the format revision, which is not read.
  if (!word(8, count, swapped) || !word(12, originals, swapped) || !word(16, translations, swapped)) {
    t.problems_.push_back(path + ": the catalogue's header is cut short");
    return t;
  }
  // One string of the tables: its length and offset, checked against the file.
  auto text = [&](std::uint32_t table, std::uint32_t i, std::string& out) {
    std::uint32_t len = 0, at = 0;
    // A table slot is 8 bytes, length then offset: slot 3 of a table at 28 has its length at 52
    // and its offset at 56.
    if (!word(std::size_t(table) + 8 * std::size_t(i), len, swapped) ||
        !word(std::size_t(table) + 8 * std::size_t(i) + 4, at, swapped) || std::size_t(at) + len > file.size())
      return false;
    out.assign(file.data() + at, len);
    return true;
  };
  // Set once the header is readable, so a table cut short by a bad entry still counts as found.
  t.found_ = true;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string original, translation;
    if (!text(originals, i, original) || !text(translations, i, translation)) {
      t.problems_.push_back(path + ": entry " + std::to_string(i) + " lies outside the file");
      break;
    }
    const auto eot = original.find('\x04');
    if (eot == std::string::npos) {
      // The entry with an empty original is the catalogue's own header, used here only to check
      // the charset.
      if (original.empty()) {
        if (translation.find("charset=UTF-8") == std::string::npos && translation.find("charset=utf-8") == std::string::npos)
          t.problems_.push_back(path + ": the catalogue is not UTF-8; the tables are read as UTF-8");
      } else {
        t.problems_.push_back(path + ": entry \"" + original + "\" has no key (msgctxt)");
      }
      continue;
    }
    const std::string key = original.substr(0, eot);
    std::string source = original.substr(eot + 1);
    // Plural forms are separated by NUL; without one, find returns npos and the whole string is
    // kept.
    source = source.substr(0, source.find('\0'));  // the singular of a plural entry
    translation = translation.substr(0, translation.find('\0'));
    // The first entry for a key wins, and order_ grows only on insertion, so it lists a key once.
    if (t.entries_.emplace(key, Entry{source, translation, false}).second) t.order_.push_back(key);
  }
  return t;
}

}  // namespace er
