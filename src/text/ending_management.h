// The ending scene's controller: language objects, the first picture, the closing illustrations and buttons.
#pragma once

#include <vector>

#include "platform/component.h"

namespace er {

// Start picks the language objects and runs the opening animation, which hands over to the
// dialogue component. ShowEndingIllust later plays the closing pictures and ends with the buttons.
// The object pointers are filled from scene data and may be null.
class TextWriterEnding;

class EndingManagement : public Component {
 public:
  SceneObject* EndImage = nullptr;
  SceneObject* ReviewButton = nullptr;
  SceneObject* TitleButton = nullptr;
  SceneObject* FromCreatorButton = nullptr;
  SceneObject* LineMessage = nullptr;
  SceneObject* LineLabel = nullptr;
  SceneObject* LineButton = nullptr;
  SceneObject* LetterPanel = nullptr;
  std::vector<SceneObject*> ENObjects, JPObjects, CTObjects, KRObjects;
  SceneObject* TextWriterEnding = nullptr;  // carries the dialogue component
  // Null until ShowEndingAnimation1 has waited out the first fade and fetched it from the object
  // above.
  er::TextWriterEnding* twe = nullptr;
  SceneObject* InitializePanel = nullptr;
  SceneObject* Image_EndingPanel1 = nullptr;
  SceneObject* Image_EndingPanel3 = nullptr;
  SceneObject* Image_EndingPanel4 = nullptr;
  SceneObject* Image_EndingPanel5 = nullptr;

  void Start() override;

  Routine ShowEndingAnimation1();
  Routine ShowEndingIllust();
  void ShowReviePanel();
  void OpenLetterPanel();
  void CloseLetterPanel();
  void FadeInImage(SceneObject* go, float fadeSeconds);
  void FadeOutImage(SceneObject* go, float fadeSeconds);

  static void Register();
};

}  // namespace er
