// The entry is fetched when the scene starts and again after each change of language.
#include "text/table_text.h"

#include "language/localization_controller.h"
#include "platform/registry.h"
#include "platform/text_table.h"

namespace er {

void TableText::Start() {
  GetEntry();
  StartRoutine(FollowLanguage([this] { GetEntry(); }));
}

void TableText::GetEntry() {
  TextTable::Fetch(*this, targetTableName, [this](const TextTable& table) {
    SceneObject* target = Text ? Text : &gameObject();
    // An absent entry keeps the words the scene has (the table logs it).
    const std::string words = table.GetEntry(Key);
    if (words.empty()) return;
    if (!target->label) target->label = Label{};
    target->label->text = words;
  });
}

void TableText::Register() {
  TypeBuilder<TableText>("TableText")
      .field("targetTableName", &TableText::targetTableName)
      .field("Key", &TableText::Key)
      .field("Text", &TableText::Text)
      .done();
}

}  // namespace er
