/*
 * Pairs a front rig and a side rig under one avatar and shows the one that fits the current
 * direction. Build makes both rigs, dresses them in the default outfit and adds a single animator
 * at their common root. The rig getters run Init first, so a rig obtained through them has had its
 * sorter prepared. SetDirection switches views by activating objects, and both rigs stay in
 * existence throughout.
 */
#include "avatar/rig/CharacterDirection.h"

#include "avatar/rig/CharacterAnimation.h"
#include "avatar/rig/CharacterRigBuilder.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/GameObject.h"

namespace brisora {

using CharacterCody::Character;

Character* CharacterDirection::FrontCharacter() {
  Init();
  return frontCharacter.get();
}

Character* CharacterDirection::SideCharacter() {
  Init();
  return sideCharacter.get();
}

// Every direction except S leads to the front rig.
Character* CharacterDirection::TargetCharacter() {
  return nowDirection == CharacterDirectionType::S ? SideCharacter() : FrontCharacter();
}

// Runs once. The flag is set even if a rig is null, so the rigs must be assigned before the first
// call; otherwise their sorters are not prepared here.
void CharacterDirection::Init() {
  if (isInit) return;
  isInit = true;
  if (Character* f = frontCharacter.get()) f->InitSort();
  if (Character* s = sideCharacter.get()) s->InitSort();
}

void CharacterDirection::SetDirection(CharacterDirectionType type) {
  nowDirection = type;
  // Other directions leave both rigs as they are, yet the direction is still stored and the event
  // still raised.
  if (type == CharacterDirectionType::S || type == CharacterDirectionType::F) {
    const bool side = type == CharacterDirectionType::S;
    if (Character* f = frontCharacter.get()) f->gameObject()->SetActive(!side);
    if (Character* s = sideCharacter.get()) s->gameObject()->SetActive(side);
  }
  // Comes last, so listeners find the new direction stored and the rigs already switched. It is
  // raised even when the direction has not changed.
  OnChangeCharacterDirectionEvent.Invoke(nowDirection);
}

void CharacterDirection::Toggle() {
  // From S it goes to F, and from any other direction to S.
  SetDirection(nowDirection == CharacterDirectionType::S ? CharacterDirectionType::F : CharacterDirectionType::S);
}

namespace {

// The scene's container, or one made for the scene when none exists yet.
CharacterSpriteContainer* SceneContainer() {
  if (CharacterSpriteContainer* c = CharacterSpriteContainer::Instance()) return c;
  // An object with this name may exist without a registered instance; it is reused so that the
  // scene does not get a second holder.
  platform::GameObject* holder = platform::GameObject::Find("CharacterSpriteContainer");
  if (!holder) holder = platform::GameObject::Create("CharacterSpriteContainer");
  CharacterSpriteContainer* container = holder->GetOrAddComponent<CharacterSpriteContainer>();
  // Reached only when no instance was registered, so the atlases of a registered container are
  // left alone.
  container->UseDefaultAtlases();
  return container;
}

}  // namespace

// The steps depend on each other: the rigs need the container, dressing needs the rigs, and the
// animator comes last because its clips look for the bones of both.
CharacterDirection* CharacterDirection::Build(platform::GameObject* parent, const char* name) {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  auto* dir = root->AddComponent<CharacterDirection>();
  CharacterSpriteContainer* container = SceneContainer();
  dir->frontCharacter = CharacterRigBuilder::Build(root, "FrontCharacter", CharacterDirectionType::F, container);
  dir->sideCharacter = CharacterRigBuilder::Build(root, "SideCharacter", CharacterDirectionType::S, container);
  // The side art is drawn looking right; mirrored, the side view looks left at scale 1, and
  // users turn it right with a body scale of -1.
  dir->sideCharacter->transform().set_localScale({-1, 1, 1});
  // Set directly and not through SetDirection, so building raises no direction event.
  dir->sideCharacter->gameObject()->SetActive(false);
  dir->frontCharacter->SetPartsData(CharacterData{});
  // The side rig is dressed although it is inactive, so it already has its outfit when the view
  // first changes.
  dir->sideCharacter->SetPartsData(CharacterData{});
  CharacterAnimation::AddTo(root);
  return dir;
}

}  // namespace brisora
