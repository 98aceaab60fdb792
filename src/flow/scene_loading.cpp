// The bar is set each frame until the load is done; the scene switch then ends this routine with its scene.
#include "flow/scene_loading.h"

#include "platform/engine.h"

namespace er {

void SceneLoading::LoadNextScene(const std::string& sceneName) {
  if (_loadingUI) _loadingUI->SetActive(true);
  StartRoutine(LoadScene(sceneName));
}

Routine SceneLoading::LoadScene(std::string sceneName) {
  const AsyncLoad* load = Engine::get().LoadSceneAsync(sceneName);
  // A newer load replaces this one; then this bar has nothing more to show.
  while (Engine::get().currentAsyncLoad() == load && !load->isDone) {
    if (_slider && _slider->slider) _slider->slider->value = load->progress;
    co_await NextFrame{};
  }
}

}  // namespace er
