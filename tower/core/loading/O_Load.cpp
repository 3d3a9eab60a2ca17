/*
 * Switches to nextScene from Start, directly or through a coroutine that delays the activation.
 */
#include "tower/core/loading/O_Load.h"

#include "platform/core/App.h"
#include "platform/core/SceneManager.h"

namespace brisora {

void O_Load::Start() {
  if (!goOnStart || nextScene.empty()) return;
  if (!isAsync) {
    app().scenes().LoadScene(nextScene);
    return;
  }
  StartCoroutine(LoadAsync());
}

platform::Routine O_Load::LoadAsync() {
  async = app().scenes().LoadSceneAsync(nextScene);
  if (!async) co_return;
  // Cleared before the first wait, so the new scene cannot take over until loadSec has passed too.
  async->allowSceneActivation = false;
  co_await platform::WaitUntil([this] { return async->progress() >= 0.9f; });
  co_await platform::WaitForSeconds(loadSec);
  async->allowSceneActivation = true;
}

}  // namespace brisora
