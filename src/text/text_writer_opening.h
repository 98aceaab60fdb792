// The opening sequence: pictures, two videos and six typed texts, then the title card and the stage load.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/video.h"
#include "text/typewriter.h"

namespace er {

class TextWriterOpening : public Component {
 public:
  // Table keys in the order they are read; the texts are shown in this order after the speaker.
  static constexpr std::array<const char*, 6> kTextKeys = {"OP1_1", "OP1_2", "OP1_3", "OP1_4", "OP1_5", "OP1_6"};

  UITextOpening* uitext = nullptr;
  SceneObject* MessageBoard = nullptr;
  SceneObject* _loadingUI = nullptr;
  SceneObject* _slider = nullptr;  // progress bar of the stage load
  SceneObject* SoundOff = nullptr;
  SceneObject* SoundOn = nullptr;
  SceneObject* Title = nullptr;
  SceneObject* VideoPlayerObject = nullptr;
  SceneObject* VideoPlayerObject2 = nullptr;
  VideoPlayer* vp = nullptr;
  VideoPlayer* vp2 = nullptr;
  SceneObject* Animation1 = nullptr;
  SceneObject* Animation2 = nullptr;
  SceneObject* FadePanel = nullptr;
  SceneObject* OP1 = nullptr;
  std::string targetTableName = "OP1";
  std::string Speaker;
  std::array<std::string, kTextKeys.size()> texts;  // OP1_1 .. OP1_6

  void Start() override;

  void GetEntry();
  // Every key read from the table, in reading order.
  static std::vector<std::string> Keys();
  bool TextsArrived() const { return arrived_; }
  Routine GameStartMessage();
  Routine Skip();
  Routine OpeningSceneToStage1Scene();
  void LoadNextScene(const std::string& sceneName);
  Routine LoadScene(std::string sceneName);

  static void Register();

 private:
  // Types one text under the speaker's name and waits for its dismissal.
  Routine ShowText(std::size_t index);
  bool arrived_ = false;
};

}  // namespace er
