// The notice panel that tells the player, in plain words, when the saved game cannot be read or written or a
// part of the game cannot be loaded; it also asks before a new game replaces a saved game that could not be read.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/component.h"
#include "platform/prefs_store.h"

namespace er {

class GameNotice : public Component {
 public:
  static inline GameNotice* instance = nullptr;
  static GameNotice* Instance() { return instance; }

  SceneObject* Panel = nullptr;        // full-screen cover with the dialog; takes the clicks meant for the scene
  SceneObject* Message = nullptr;      // the text label of the dialog
  SceneObject* OkButton = nullptr;     // closes a notice
  SceneObject* TitleButton = nullptr;  // leaves a scene that failed for the title
  SceneObject* YesButton = nullptr;    // the two answers of a question
  SceneObject* NoButton = nullptr;
  std::string TableName = "GameNotice";

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Asks before a new game replaces a saved game that could not be read; `yes` runs on the yes button.
  void AskNewGameOverUnread(std::function<void()> yes);
  bool showing() const { return showing_; }
  // The table key of what is shown ("" when nothing is).
  const std::string& shownKey() const { return shown_.key; }

  void TapOk();
  void TapTitle();
  void TapYes();
  void TapNo();

  // The table keys of the message for the store's state, and of the reason line under it ("" for none).
  static std::string KeyFor(const StoreHealth& h);
  static std::string ReasonKeyFor(const StoreHealth& h);
  static void Register();

 private:
  enum class Answer { Ok, Title, YesNo };
  struct Notice {
    std::string key, reasonKey;
    Answer answer = Answer::Ok;
  };
  void show(const Notice& n);
  void close();
  std::deque<Notice> queue_;
  Notice shown_;
  std::set<std::string> told_;  // each store problem is told once a session
  unsigned seenSerial_ = 0, seenFailures_ = 0;
  bool showing_ = false, tookGate_ = false;
  std::function<void()> yes_;
};

}  // namespace er
