#include "game/startup/DontDestroy.h"

#include "platform/core/App.h"

namespace brisora {

DontDestroy* DontDestroy::Instance() {
  return platform::App::CurrentSingleton<DontDestroy>();
}

void DontDestroy::Awake() {
  if (app().services().ClaimSingleton(this)) {
    app().DontDestroyOnLoad(gameObject());
  } else {
    // Switched off at once so none of the copy's services run; removed at the end of the frame.
    gameObject()->SetActive(false);
    app().Destroy(gameObject());
  }
}

}  // namespace brisora
