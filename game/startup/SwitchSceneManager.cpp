/*
 * Sets the user's current scene to SWITCH_SCENE when a User exists.
 */
#include "game/startup/SwitchSceneManager.h"

#include "online/player/User.h"

namespace brisora {

void SwitchSceneManager::Awake() {
  if (User* u = User::Instance()) u->curScene = Scene::SWITCH_SCENE;
}

}  // namespace brisora
