// The hint button and panel: opens the panel, finds the first open step from the saved progress and sets up the
// entry buttons for what has been seen of it.
#pragma once

#include <string>

#include "core/tap_collider.h"
#include "platform/process_state.h"

namespace er {

class ShowHintPanel : public TapColliderForUI {
 public:
  SceneObject* HintPanel = nullptr;
  SceneObject* HintGuidanceText = nullptr;
  SceneObject* Hint1Button = nullptr;
  SceneObject* Hint2Button = nullptr;
  SceneObject* AnswerButton = nullptr;

  bool isInteractableButton2 = true;
  bool isInteractableButton3 = true;
  bool isShowHint1Already = false;
  bool isShowHint2Already = false;
  bool isShowAnswerAlready = false;
  int ShowButtonDiv = 0;  // kind of the current step; 0 before the first decision
  static inline ProcessStatic<std::string> ShowHintCategory{""};  // number of the current step

  void OnTap() override;
  Routine SetUpButtonStatus();
  Routine ShowHintButtonStatus();

  // The nine state setters, one per step kind and seen-state.
  void SeeNoHint1_Hint1();
  void SeeHint1_Hint1();
  void SeeNoHint1_Hint1AndAnswer();
  void SeeNoAnswer_Hint1AndAnswer();
  void SeeAnswer_Hint1AndAnswer();
  void SeeNoHint1_Hint1_2AndAnswer();
  void SeeNoHint2_Hint1_2AndAnswer();
  void SeeNoAnswer_Hint1_2AndAnswer();
  void SeeAnswer_Hint1_2AndAnswer();

  bool GetShowHint1Already() const { return isShowHint1Already; }
  bool GetShowHint2Already() const { return isShowHint2Already; }
  bool GetShowAnswerAlready() const { return isShowAnswerAlready; }
  static const std::string& GetShowHintCategory() { return ShowHintCategory; }

  static void Register();

 private:
  // Applies the setter of a step kind for the number of its entries seen in order.
  void ApplySeenState(int kind, int seenInOrder);
};

}  // namespace er
