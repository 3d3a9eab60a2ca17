/*
 * Builds the avatar object by taking the activity prefab's root and adding the profile, social,
 * quiz and tap parts to it in turn, then returns that same root.
 */
#include "world/scene/WorldCharacterPrefab.h"

#include "world/activities/quiz/QuizCharacterParts.h"
#include "world/activities/setup/ActivityCharacterPrefab.h"
#include "world/base/AvatarTapArea.h"
#include "world/portrait/CharProfileManager.h"
#include "world/social/SocialCharacterPrefab.h"

namespace brisora {

platform::GameObject* WorldCharacterPrefab::Build() {
  platform::GameObject* root = ActivityCharacterPrefab::Build();
  CharProfileManager::AddTo(*root);
  SocialCharacterPrefab::AddTo(*root);
  QuizCharacterParts::AddTo(*root);
  AvatarTapArea::AddTo(*root);
  return root;
}

}  // namespace brisora
