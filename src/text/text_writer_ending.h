// The ending's dialogue: sixteen typed texts between the heroine and "Myself", portraits, a reveal and a video.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/video.h"
#include "text/typewriter.h"

namespace er {

class EndingManagement;

class TextWriterEnding : public Component {
 public:
  enum class Who { Heroine, Myself };
  // Who says each of ED_1 .. ED_16.
  static constexpr std::array<Who, 16> kSpeakers = {
      Who::Heroine, Who::Myself, Who::Myself, Who::Myself, Who::Heroine, Who::Heroine, Who::Heroine, Who::Myself,
      Who::Myself,  Who::Myself, Who::Myself, Who::Myself, Who::Heroine, Who::Heroine, Who::Myself,  Who::Myself};

  UITextEnding* uitext = nullptr;
  SceneObject* MessagePanel = nullptr;
  SceneObject* InitializePanel = nullptr;
  SceneObject* EndingManagement = nullptr;  // carries the scene controller
  er::EndingManagement* em = nullptr;
  SceneObject* ED2 = nullptr;
  SceneObject* VideoPlayerObject = nullptr;
  VideoPlayer* vp = nullptr;
  SceneObject* Animation = nullptr;
  std::string targetTableName = "ED";
  std::string Heroine, Myself;
  std::array<std::string, kSpeakers.size()> ED;  // ED_1 .. ED_16
  std::string Letter;
  SceneObject* LetterMessage = nullptr;
  SceneObject* _LetterMessageText = nullptr;
  SceneObject* Girl = nullptr;
  SceneObject* Girl2 = nullptr;

  void Start() override;

  void GetEntry();
  // Every key read from the table, in reading order: "Myself", "Heroine", "ED_1" .. "ED_16", "Letter".
  static std::vector<std::string> Keys();
  bool TextsArrived() const { return arrived_; }
  Routine GameEndingMessage();
  Routine Skip();
  void FadeInImage(SceneObject* go, float fadeSeconds, float fadeFromAlpha, float fadeToAlpha);
  void FadeOutImage(SceneObject* go, float fadeSeconds, float fadeFromAlpha, float fadeToAlpha);

  static void Register();

 private:
  // ED_<n> (1-based) under its speaker's name, waited until dismissed.
  Routine Say(std::size_t n);
  bool arrived_ = false;
};

}  // namespace er
