// A text input field: holds the text typed while it has focus and shows it on its object's label.
#pragma once

#include <string>

#include "component.h"

namespace er {

class InputField : public Component {
 public:
  static inline InputField* focused = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  // Adds typed text at the end (what the keyboard of the focused field delivers).
  void Type(const std::string& t);
  void Focus();
  bool isFocused() const { return focused == this; }

  static void Register();

 private:
  std::string text_;
};

}  // namespace er
