// No sound and no flag: the address is opened outside the game.
#include "menus/links.h"

#include "platform/external_links.h"
#include "platform/registry.h"
#include "platform/settings.h"

namespace er {

void OpenSettingsLink::OnClick() { ExternalLinks::Open(Settings::Get(setting_)); }

template <class T>
void OpenSettingsLink::RegisterLink(const char* typeName) {
  TypeBuilder<T>(typeName).method("OnClick", [](T& t) { t.OnClick(); }).done();
}

void GotoGooglePlayStoreReview::Register() { RegisterLink<GotoGooglePlayStoreReview>("GotoGooglePlayStoreReview"); }
void RegisterLine::Register() { RegisterLink<RegisterLine>("RegisterLine"); }

}  // namespace er
