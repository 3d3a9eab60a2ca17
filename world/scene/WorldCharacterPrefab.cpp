#include "world/scene/WorldCharacterPrefab.h"

#include "platform/rooms/RoomClient.h"
#include "world/activities/quiz/QuizCharacterParts.h"
#include "world/activities/setup/ActivityCharacterPrefab.h"
#include "world/character/Character.h"
#include "world/portrait/CharProfileManager.h"
#include "world/scene/AvatarTapArea.h"
#include "world/social/SocialCharacterPrefab.h"

namespace brisora {

void WorldCharacterPrefab::Register(platform::rooms::RoomClient& client) {
  client.RegisterPrefab(world::Character::kPrefab, &WorldCharacterPrefab::Build);
}

platform::GameObject* WorldCharacterPrefab::Build() {
  platform::GameObject* root = ActivityCharacterPrefab::Build();
  CharProfileManager::AddTo(*root);
  SocialCharacterPrefab::AddTo(*root);
  QuizCharacterParts::AddTo(*root);
  AvatarTapArea::AddTo(*root);
  return root;
}

}  // namespace brisora
