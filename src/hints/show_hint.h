// The hint content: the texts and pictures of the 79 entries, showing one in the panel and recording it as seen.
#pragma once

#include <map>
#include <string>

#include "platform/component.h"
#include "platform/process_state.h"

namespace er {

class ShowHint : public Component {
 public:
  std::string targetTableName = "HintTable";
  SceneObject* HintText = nullptr;
  SceneObject* HintButton = nullptr;  // carries the ShowHintPanel
  SceneObject* HintGuidanceText = nullptr;
  SceneObject* Hint1Button = nullptr;
  SceneObject* Hint2Button = nullptr;
  SceneObject* AnswerButton = nullptr;
  SceneObject* HintBackButton = nullptr;
  SceneObject* HintError = nullptr;
  // Per entry name: its picture (scene data) and its text (from the table; absent until loaded).
  std::map<std::string, SceneObject*> pictures;
  std::map<std::string, std::string> texts;

  std::string ShowHintCategory;
  int HintButtonNum = 0;
  std::string HintNumber;  // the entry opened last; "" before the first
  std::string OpenedHintText;
  static inline ProcessStatic<SceneObject*> OpenedHintPicture{nullptr, ResetAt::EveryStage};

  void Start() override;
  void OnDestroy() override;
  void GetEntry();
  void ShowHintPicture();
  void ShowNetworkError();
  bool TextsBound() const { return _hintText != nullptr; }

  static void Register();

 private:
  SceneObject* _hintText = nullptr;  // HintText once the table has loaded: its label shows the entry's text
};

}  // namespace er
