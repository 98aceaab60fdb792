// The link buttons of the ending: the store page for a review and the makers' messaging channel, both settings.
#pragma once

#include "platform/component.h"

namespace er {

// One handler per address; the two differ only in the setting that names their address.
class OpenSettingsLink : public Component {
 public:
  explicit OpenSettingsLink(const char* setting) : setting_(setting) {}
  void OnClick();

 protected:
  template <class T>
  static void RegisterLink(const char* typeName);

 private:
  const char* setting_;
};

class GotoGooglePlayStoreReview : public OpenSettingsLink {
 public:
  GotoGooglePlayStoreReview() : OpenSettingsLink("links.storePage") {}
  static void Register();
};

class RegisterLine : public OpenSettingsLink {
 public:
  RegisterLine() : OpenSettingsLink("links.messagingChannel") {}
  static void Register();
};

}  // namespace er
