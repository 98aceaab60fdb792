// The address is checked against the settings before anything is opened.
#include "external_links.h"

#include <algorithm>

#include "engine.h"
#include "settings.h"

namespace er {

namespace {
std::function<void(const std::string&)>& opener() {
  static std::function<void(const std::string&)> o;
  return o;
}
}  // namespace

void ExternalLinks::SetOpener(std::function<void(const std::string&)> open) { opener() = std::move(open); }

bool ExternalLinks::Open(const std::string& address) {
  const auto listed = Settings::Texts("links");
  // The whole string must match, so a listed address does not admit longer ones that begin with
  // it; an empty address is refused even if the list holds one.
  if (address.empty() || std::find(listed.begin(), listed.end(), address) == listed.end()) {
    Debug::LogError("refused to open an address that the settings do not list: '" + address + "'");
    return false;
  }
  Engine::get().trace().emit("url", address);
  // Without an opener the call still returns true: the result means allowed, not opened.
  if (opener()) opener()(address);
  return true;
}

}  // namespace er
