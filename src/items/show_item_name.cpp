// All fifteen names are read before the first label is written, so a table lacking one changes nothing.
#include "items/show_item_name.h"

#include <nlohmann/json.hpp>

#include "language/localization_controller.h"
#include "platform/registry.h"
#include "platform/text_table.h"

namespace er {

// Reads the table once right away, then hands the same method to FollowLanguage, so GetEntry must
// stay repeatable: each run overwrites the names and labels of the one before.
void ShowItemName::Start() {
  GetEntry();
  StartRoutine(FollowLanguage([this] { GetEntry(); }));
}

void ShowItemName::GetEntry() {
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    if (!table.found()) return;
    for (std::size_t i = 0; i < kItemNames.size(); ++i) {
      const std::string key(kItemNames[i]);
      if (!table.Contains(key)) return;
      names[i] = table.GetEntry(key);
    }
    // The label pointers are taken afresh on each fetch. An item without an object, or whose
    // object has no label, gets null and is skipped by the loop below.
    for (std::size_t i = 0; i < kItemNames.size(); ++i) TEXT[i] = O_[i] && O_[i]->label ? &*O_[i]->label : nullptr;
    for (std::size_t i = 0; i < kItemNames.size(); ++i)
      if (TEXT[i]) TEXT[i]->text = names[i];
  });
}

void ShowItemName::Register() {
  TypeBuilder<ShowItemName> b("ShowItemName");
  b.field("targetTableName", &ShowItemName::targetTableName);
  for (std::size_t i = 0; i < kItemNames.size(); ++i) {
    const std::string item(kItemNames[i]);
    // The index is captured by value, so each field writes its own slot of the arrays.
    b.custom(item, "string",
             [i](ShowItemName& s, const nlohmann::json& v, LoadContext&) { return fields::setString(s.names[i], v); });
    b.custom("O_" + item, "object with a text label",
             [i, item](ShowItemName& s, const nlohmann::json& v, LoadContext& ctx) {
               std::string err = fields::setObject(s.O_[i], v, ctx);
               // Only an assigned object without a label is an error; an item left without an
               // object loads fine.
               if (err.empty() && s.O_[i] && !s.O_[i]->label)
                 err = "the object '" + s.O_[i]->path() + "' has no text label";
               return err;
             });
  }
  b.done();
}

}  // namespace er
