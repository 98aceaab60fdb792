// The paged message panel: types a message page by page, a tap completes or turns the page, then it closes.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace er {

class MessageGame : public Component {
 public:
  SceneObject* messageText = nullptr;  // first label in the panel's subtree
  std::string allMessage;              // the pages, joined by splitString
  std::string splitString = "<>";
  std::vector<std::string> splitMessage;
  int messageNum = 0;       // page shown
  float textSpeed = 0.05f;  // seconds per UTF-16 code unit
  float elapsedTime = 0;
  int nowTextNum = 0;                // code units of the page shown so far
  SceneObject* clickIcon = nullptr;  // the panel's child "Image", blinking while a page waits
  float clickFlashTime = 0.2f;
  bool isOneMessage = false;  // the page is complete and waits for a tap
  bool isEndMessage = false;  // every page has been dismissed
  SceneObject* MessagePanel = nullptr;
  SceneObject* Speaker = nullptr;
  SceneObject* messageSpeaker = nullptr;

  void Start() override;
  void Update() override;

  // Loads a message and returns to its first page. A message without any page counts as ended at once.
  void SetMessage(const std::string& message);
  // Loads a message and opens the panel (its first child); a message without any page opens nothing.
  void SetMessagePanel(const std::string& message);

  static void Register();

 private:
  void SetLabel(const std::string& s);
  void TypePage(bool pressed);
  void WaitOnPage(bool pressed);
  void Close();
};

}  // namespace er
