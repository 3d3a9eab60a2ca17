/*
 * Switches an avatar between its front and side rigs by activating one object and deactivating the
 * other. Build creates the pair in the state that matches the default direction, without raising
 * the event.
 */
#include "avatar/CharacterDirection.h"

#include "platform/core/GameObject.h"

namespace brisora {

void CharacterDirection::SetDirection(CharacterDirectionType type) {
  nowDirection = type;
  // Only S shows the side rig; every other direction uses the front one.
  const bool side = type == CharacterDirectionType::S;
  if (auto* f = frontCharacter.get()) f->gameObject()->SetActive(!side);
  if (auto* s = sideCharacter.get()) s->gameObject()->SetActive(side);
  // Raised after the switch, even when the direction is the same as before.
  OnChangeCharacterDirectionEvent.Invoke(type);
}

CharacterDirection* CharacterDirection::Build(platform::GameObject* parent, const char* name) {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  auto* dir = root->AddComponent<CharacterDirection>();
  dir->frontCharacter = platform::GameObject::Create("FrontCharacter", root)->AddComponent<CharacterCody::Character>();
  dir->sideCharacter = platform::GameObject::Create("SideCharacter", root)->AddComponent<CharacterCody::Character>();
  dir->sideCharacter->gameObject()->SetActive(false);
  return dir;
}

}  // namespace brisora
