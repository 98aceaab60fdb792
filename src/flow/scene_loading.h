// Loading the next scene behind a loading indicator whose bar follows the load's progress.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace er {

// The components that leave their scene with the loading bar (new game, continue, scene moves) share this.
class SceneLoading : public Component {
 public:
  SceneObject* _loadingUI = nullptr;
  SceneObject* _slider = nullptr;  // an object with a slider control

  // Shows the loading indicator and loads `sceneName` in the background; the scene switches once loaded.
  void LoadNextScene(const std::string& sceneName);
  Routine LoadScene(std::string sceneName);

 protected:
  template <class T>
  static TypeBuilder<T>& AddLoadingFields(TypeBuilder<T>& b) {
    return b.field("_loadingUI", static_cast<SceneObject * T::*>(&T::_loadingUI))
        .field("_slider", static_cast<SceneObject * T::*>(&T::_slider));
  }
};

}  // namespace er
