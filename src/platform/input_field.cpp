// A click on the field's object gives it focus; its label always shows the current text.
#include "input_field.h"

#include "registry.h"

namespace er {

void InputField::Start() {
  SceneObject& o = gameObject();
  o.isInputField = true;
  if (!o.button) o.button = Button{};
  o.button->onClick.push_back([this] {
    if (isActiveAndEnabled()) Focus();
  });
  SetText(text_);
}

void InputField::OnDestroy() {
  if (focused == this) focused = nullptr;
}

void InputField::OnDisable() {
  if (focused == this) focused = nullptr;
}

void InputField::SetText(const std::string& t) {
  text_ = t;
  SceneObject& o = gameObject();
  if (!o.label) o.label = Label{};
  o.label->text = text_;
}

void InputField::Type(const std::string& t) { SetText(text_ + t); }

void InputField::Focus() { focused = this; }

void InputField::Register() { TypeBuilder<InputField>("InputField").field("text", &InputField::text_).done(); }

}  // namespace er
