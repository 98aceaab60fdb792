// Fuzz target: any settings file reads as settings (empty when broken), every lookup answers and every rule
// check explains itself, without a crash, an escaping exception, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/scratch.h"
#include "platform/settings.h"

namespace {
const std::string& Path() {
  static const std::string path = er::fuzz::Scratch("settings.json").string();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  er::fuzz::KeepNoTrace();
  std::ofstream(Path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  er::Settings::UseFile(Path());
  for (const char* path :
       {"ads.banner", "ads.rewarded", "links.storePage", "bugReport.endpoint", "", ".", "a..b", "ads."})
    (void)er::Settings::Get(path);
  (void)er::Settings::GetNumber("bugReport.timeoutSeconds", 20);
  (void)er::Settings::Texts("links");
  (void)er::Settings::Texts("ads");
  // The rules the game and the checker apply to the same text: every problem has a message.
  for (const er::SettingProblem& p : er::Settings::Check(std::string(reinterpret_cast<const char*>(data), size)))
    if (p.message.empty()) __builtin_trap();
  return 0;
}
