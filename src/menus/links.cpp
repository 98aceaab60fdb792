// No sound and no flag: the address is opened outside the game.
#include "menus/links.h"

#include "platform/device_services.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/trace.h"

namespace er {

// A click reads the address from the settings under the name the subclass gave its constructor; an
// empty one is logged as an error and ends the click.
void OpenSettingsLink::OnClick() {
  const std::string address = Settings::Get(setting_);
  if (address.empty()) {
    Debug::LogError(std::string("no address is configured under ") + setting_ + "; nothing is opened");
    return;
  }
  OpenAddress(address);
}

template <class T>
void OpenSettingsLink::RegisterLink(const char* typeName) {
  // The lambda takes a T so that the OnClick inherited from the base is registered for the
  // concrete type.
  TypeBuilder<T>(typeName).method("OnClick", [](T& t) { t.OnClick(); }).done();
}

void GotoGooglePlayStoreReview::Register() { RegisterLink<GotoGooglePlayStoreReview>("GotoGooglePlayStoreReview"); }
void RegisterLine::Register() { RegisterLink<RegisterLine>("RegisterLine"); }

}  // namespace er
