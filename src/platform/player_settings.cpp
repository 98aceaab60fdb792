// Settings read from and written to the engine's settings store, clamped to what the menu offers.
#include "platform/player_settings.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/engine.h"
#include "platform/process_state.h"

namespace er {

namespace {

// The owner pointer is only compared, never dereferenced; it identifies which entries
// StopListening removes, and one owner may hold several.
struct Listener {
  const void* owner;
  std::function<void(const std::string&)> f;
};

// Never destroyed: objects that stop listening as the engine tears down at exit may outlive any static.
std::vector<Listener>& listeners() {
  static auto* l = new std::vector<Listener>;
  return *l;
}

// Initialising this constant registers the reset hook during static initialisation, so a process
// reset drops every listener.
const bool g_registered = [] {
  OnProcessReset([] { listeners().clear(); });
  return true;
}();

// Taken from the arrays, so adding an entry widens the accepted index range in both the getters
// and the setters.
constexpr int kTextSpeedCount = int(std::size(PlayerSettings::kTextSpeeds));
constexpr int kLanguageCount = int(std::size(PlayerSettings::kLanguageCodes));

// A stored value outside lo..hi yields the default, not the nearest bound: a text speed index of 7
// reads as 1, not 4. The index getters rely on this to stay inside their arrays.
int read(const char* key, int def, int lo, int hi) {
  const int v = Engine::get().settingsStore().GetInt(key, def);
  return v < lo || v > hi ? def : v;
}

// Listeners are told even when the store reports failure; the result only reaches the caller and
// the trace.
bool write(const char* key, int value) {
  const bool ok = Engine::get().settingsStore().set(key, value);
  Engine::get().trace().emit("setting", std::string(key) + "=" + std::to_string(value) + (ok ? "" : " (not kept)"));
  // A copy: a listener may stop listening (its object destroyed) while being told.
  const std::vector<Listener> now = listeners();
  // A listener added during this loop first hears of the next change.
  for (const Listener& l : now) l.f(key);
  return ok;
}

}  // namespace

int PlayerSettings::EffectsVolume() { return read(kEffectsVolume, 100, 0, 100); }
int PlayerSettings::MusicVolume() { return read(kMusicVolume, 100, 0, 100); }
int PlayerSettings::TextSpeedIndex() { return read(kTextSpeed, kDefaultTextSpeed, 0, kTextSpeedCount - 1); }
float PlayerSettings::TypingTimeFactor() {
  // Index 3 holds 2, giving 0.5; index 4 holds 0, which must skip the division and gives 0.
  const float f = kTextSpeeds[TextSpeedIndex()];
  return f > 0 ? 1.f / f : 0.f;
}
int PlayerSettings::LanguageIndex() { return read(kLanguage, 0, 0, kLanguageCount - 1); }
std::string PlayerSettings::LanguageChoice() { return kLanguageCodes[LanguageIndex()]; }
bool PlayerSettings::Fullscreen() { return read(kFullscreen, 0, 0, 1) == 1; }

bool PlayerSettings::SetEffectsVolume(int p) { return write(kEffectsVolume, std::clamp(p, 0, 100)); }
bool PlayerSettings::SetMusicVolume(int p) { return write(kMusicVolume, std::clamp(p, 0, 100)); }
bool PlayerSettings::SetTextSpeedIndex(int i) { return write(kTextSpeed, std::clamp(i, 0, kTextSpeedCount - 1)); }
bool PlayerSettings::SetLanguageIndex(int i) { return write(kLanguage, std::clamp(i, 0, kLanguageCount - 1)); }
bool PlayerSettings::SetFullscreen(bool on) { return write(kFullscreen, on ? 1 : 0); }

void PlayerSettings::Listen(const void* owner, std::function<void(const std::string&)> f) {
  listeners().push_back({owner, std::move(f)});
}

// Removes every entry of this owner, and does nothing if it has none.
void PlayerSettings::StopListening(const void* owner) {
  auto& l = listeners();
  l.erase(std::remove_if(l.begin(), l.end(), [&](const Listener& x) { return x.owner == owner; }), l.end());
}

std::string LanguageTagFor(const std::string& code, const std::string& deviceTag) {
  if (code == "ENGLISH") return "en";
  if (code == "JAPANESE") return "ja";
  if (code == "CHINESE_TRADITIONAL") return "zh-TW";
  if (code == "KOREAN") return "ko";
  // Any unrecognised code lands here too, not just the empty one.
  return deviceTag;
}

std::string SettingsStoreBeside(const std::string& storeFile) {
  const std::filesystem::path p(storeFile);
  // Only the last extension is split off: "a.b.sqlite" becomes "a.b-settings.sqlite", and "save"
  // becomes "save-settings".
  return (p.parent_path() / (p.stem().string() + "-settings" + p.extension().string())).string();
}

}  // namespace er
