// A label whose words come from a text table entry in the player's language, and follow a change of language.
#pragma once

#include <string>

#include "platform/component.h"

namespace er {

class TableText : public Component {
 public:
  std::string targetTableName;
  std::string Key;
  SceneObject* Text = nullptr;  // the object whose label shows the entry; none: this object

  void Start() override;
  static void Register();

 private:
  void GetEntry();
};

}  // namespace er
