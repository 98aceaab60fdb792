// Fuzz target: any compiled catalogue (MO) file reads as a table (found or not, with its problems listed) and every
// entry it lists can be asked for, without a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/scratch.h"
#include "platform/text_table.h"

namespace {
const std::string& Path() {
  static const std::string path = er::fuzz::Scratch("table.mo").string();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  er::fuzz::KeepNoTrace();
  std::ofstream(Path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  for (const char* lang : {"en", "ja"}) {
    er::TextTable t = er::TextTable::readFile(Path(), "ItemTable", lang);
    if (!t.found() && t.problems().empty()) __builtin_trap();  // a table that is not there says why
    for (const std::string& key : t.keys()) {
      if (!t.Contains(key)) __builtin_trap();
      (void)t.Translated(key);
      (void)t.Source(key);
    }
  }
  return 0;
}
