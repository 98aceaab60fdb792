// Dial locks: dials that cycle through symbols, judged every frame or when a push button next to them is pressed.
#pragma once

#include <vector>

#include "core/tap_collider.h"
#include "locks/lock_judge.h"

namespace er {

// One dial (InputChokeBox, InputShowCase, ...): a tap shows the next of its symbols.
class DialInput : public TapCollider {
 public:
  const LockRow* row = nullptr;
  bool _IsOpen = false;  // only the scene sets it
  std::vector<SceneObject*> Objects;

  int Index() const { return _index; }
  void OnTap() override;

  static void Register(const LockRow& s);

 private:
  int _index = 0;  // not saved: a new stage shows every dial at its first symbol
};

// The judge of a dial lock (JudgeChokeBox, ...; JudgeShowCase and JudgeKeyBox judge only when asked).
class DialJudge : public LockJudge {
 public:
  std::vector<DialInput*> Inputs;
  std::vector<int> AnswerIndexes;

  void Update() override;
  // The push button's request (ButtonPush, KeyBoxJudge): judge the dials now.
  void JudgeNow();

  static void Register(const LockRow& s);

 protected:
  std::vector<TapCollider*> InputTargets() const override { return {Inputs.begin(), Inputs.end()}; }

 private:
  bool DialsMatch() const;
};

// The push button of a button-judged dial lock (PushShowCaseButton, PushKeyBoxButton).
class PushDialButton : public TapCollider {
 public:
  const LockRow* row = nullptr;
  SceneObject* ButtonPicture = nullptr;
  SceneObject* JudgeObject = nullptr;

  void OnTap() override;
  Routine ButtonMove();

  static void Register(const LockRow& s);

 private:
  void AskJudge();
  bool isMovingButton = false;
  bool prerequisiteCopy = false;  // the lock's flag as read at the last tap
};

}  // namespace er
