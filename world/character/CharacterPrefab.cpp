#include "world/character/CharacterPrefab.h"

#include "avatar/rig/CharacterDirection.h"
#include "platform/nav/PathAgent.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "world/character/CharAnimManager.h"
#include "world/character/CharMoveManager.h"
#include "world/character/CharNoteIconManager.h"
#include "world/character/Character.h"
#include "world/character/NoteIconPanel.h"
#include "platform/render/SortingGroup.h"
#include "world/character/YSort.h"

namespace brisora {

using platform::GameObject;

namespace {

// Anchor heights above the feet, in world units (the rig with its hair stands about 4.7 units tall).
constexpr float kCenterY = 2.4f;
constexpr float kAboveY = 5.3f;
constexpr float kProfileInfoY = -0.7f;  // the name tag sits under the feet, clear of balloons and buttons
constexpr float kProfileMenuY = 6.5f;
constexpr float kPointerSize = 0.8f;
// Icons over the avatar draw above every part of its rig.
constexpr const char* kIconLayer = "CHARACTER_ACCESORRY";
constexpr int kIconOrder = 1000;

GameObject* Anchor(GameObject& root, const char* name, float y) {
  GameObject* go = GameObject::Create(name, &root);
  go->transform().set_localPosition({0, y, 0});
  return go;
}

}  // namespace

void CharacterPrefab::Register(platform::rooms::RoomClient& client) {
  client.RegisterPrefab(world::Character::kPrefab, &CharacterPrefab::Build);
}

GameObject* CharacterPrefab::Build() {
  GameObject* root = GameObject::Create(world::Character::kPrefab);
  root->AddComponent<platform::rooms::NetworkView>();
  root->AddComponent<platform::nav::PathAgent>();
  root->AddComponent<CharMoveManager>();
  root->AddComponent<CharAnimManager>();
  root->AddComponent<YSort>()->isDynamic = true;
  root->AddComponent<platform::render::SortingGroup>();  // the parts sort as one avatar by its depth
  CharacterDirection::Build(root, "body");
  AddAnchors(*root);
  AddNoteIcons(*root);
  root->AddComponent<world::Character>();
  return root;
}

void CharacterPrefab::AddAnchors(GameObject& root) {
  // Found again by the avatar by these names.
  Anchor(root, "cameraTargetTr", kCenterY);
  Anchor(root, "centerTargetTr", kCenterY);
  Anchor(root, "profileInfoTr", kProfileInfoY);
  Anchor(root, "profileMenuTr", kProfileMenuY);
  Anchor(root, "AboveTr", kAboveY);
}

void CharacterPrefab::AddNoteIcons(GameObject& root) {
  GameObject* panelObject = Anchor(root, "noteIconPanel", kAboveY);
  auto* panel = panelObject->AddComponent<NoteIconPanel>();
  GameObject* pointer = GameObject::Create("icon_pointer", panelObject);
  pointer->AddComponent<NoteIcon>()->type = NoteIconType::POINTER;
  auto* picture = pointer->AddComponent<platform::render::SpriteRenderer>();
  picture->set_sprite(platform::render::Sprite::Create(platform::render::PlaceholderArt::Generate("icon_pointer", 64, 64)));
  picture->set_size({kPointerSize, kPointerSize});
  picture->set_sortingLayerName(kIconLayer);
  picture->set_sortingOrder(kIconOrder);
  pointer->SetActive(false);  // shown on demand
  auto* notes = root.AddComponent<CharNoteIconManager>();
  notes->noteIconPanel = panel;
}

}  // namespace brisora
