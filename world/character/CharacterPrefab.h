#pragma once
// The network prefab "Character": the avatar object every client of a world room creates for each
// player. Register it with an App's room client before the own avatar is created (the world
// scene does, as does every test that makes avatars).
//
//   CharacterPrefab::Register(platform::rooms::RoomClient::Of(app));
//   CharacterManager::Instance()->CreateCharacter();

#include "platform/core/GameObject.h"

namespace platform::rooms {
class RoomClient;
}

namespace brisora {

class CharacterPrefab {
 public:
  static void Register(platform::rooms::RoomClient& client);
  // The avatar object: view, world Character, movement, animation, path agent, depth sorting,
  // note icons, anchors and the dressed two-view rig under "body".
  static platform::GameObject* Build();

 private:
  static void AddAnchors(platform::GameObject& root);
  static void AddNoteIcons(platform::GameObject& root);
};

}  // namespace brisora
