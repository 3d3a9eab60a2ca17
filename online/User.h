#pragma once
// The player-state singleton: the signed-in player's record and the scene the player is in.
// The first User of the run is the instance; a later copy destroys its own object.

#include "online/Scene.h"
#include "online/UserData.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class User : public platform::Behaviour<User> {
 public:
  static User* Instance();

  Scene curScene = Scene::TITLE;
  UserData userData;
  bool isTestMode = false;  // set on the scene object; test databases, marked rooms, no auto ads

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
