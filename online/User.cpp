/*
 * Makes the first User to claim it the App's singleton; one whose claim fails destroys its whole
 * object. Instance gives null when there is no App.
 */
#include "online/User.h"

#include "platform/core/App.h"

namespace brisora {

User* User::Instance() {
  platform::App* app = platform::App::CurrentOrNull();
  return app ? app->services().Singleton<User>() : nullptr;
}

void User::Awake() {
  if (!app().services().ClaimSingleton(this)) app().Destroy(gameObject());
}

void User::OnDestroy() { app().services().ReleaseSingleton(this); }

}  // namespace brisora
