// The inventory's name labels, filled once from the "ItemTable" text table in the current language.
#pragma once

#include <array>
#include <string>

#include "core/progress_flags.h"
#include "platform/component.h"

namespace er {

class ShowItemName : public Component {
 public:
  std::string targetTableName = "ItemTable";
  // Per item, in item order: the localized name, its label object, and that object's label.
  std::array<std::string, kItemNames.size()> names;
  std::array<SceneObject*, kItemNames.size()> O_{};
  std::array<Label*, kItemNames.size()> TEXT{};

  void Start() override;
  void GetEntry();
  static void Register();
};

}  // namespace er
