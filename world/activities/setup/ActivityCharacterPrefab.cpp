/*
 * Assembles the avatar object that the room client creates for the avatar prefab name. Build takes
 * the plain avatar from CharacterPrefab and adds the activity components to the same root, then
 * two child objects: the high-five button and the position marker. Register hands Build over as
 * the factory, so a change here reaches each avatar made through that registration.
 */
#include "world/activities/setup/ActivityCharacterPrefab.h"

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/TriggerBody2D.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/chairs/SitDownFunction.h"
#include "world/activities/core/ApprochInteract.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/InteractButton.h"
#include "world/activities/dance/DanceStageFunction.h"
#include "world/activities/dance/FollowDance.h"
#include "world/activities/garden/GardenFlowerFunction.h"
#include "world/activities/highfive/Hifive.h"
#include "world/character/Character.h"
#include "world/character/CharacterPrefab.h"

namespace brisora {
void ActivityCharacterPrefab::Register(platform::rooms::RoomClient& client) {
  client.RegisterPrefab(world::Character::kPrefab, &ActivityCharacterPrefab::Build);
}

platform::GameObject* ActivityCharacterPrefab::Build() {
  platform::GameObject* root = CharacterPrefab::Build();
  // After the avatar, so that it starts once the avatar has read its owner.
  root->AddComponent<CharFunctionManager>();
  // These share the root with CharFunctionManager and the avatar, so they can be found as sibling
  // components.
  root->AddComponent<SitDownFunction>();
  root->AddComponent<DanceStageFunction>();
  root->AddComponent<FollowDance>();
  root->AddComponent<GardenFlowerFunction>();
  AddHifiveButton(*root);
  AddMarker(*root);
  return root;
}

void ActivityCharacterPrefab::AddHifiveButton(platform::GameObject& root) {
  auto* hifive = root.AddComponent<Hifive>();
  platform::GameObject* btn = platform::GameObject::Create("hifiveBtnObj", &root);
  // A child of the avatar, so the button travels with it, 5.9 units above the root.
  btn->transform().set_localPosition({0, 5.9f, 0});
  hifive->hifiveBtnObj = btn;
  auto* shown = btn->AddComponent<InteractButton>();
  shown->labelKey = Hifive::kLabelKey;
  shown->overAvatar = true;
  // The handler keeps a weak handle, so a tap that arrives after the component is gone does
  // nothing.
  shown->tapped = [hifive = platform::Weak<Hifive>(hifive)] {
    if (Hifive* h = hifive.get()) h->OnClickedHifiveBtn();
  };
}

void ActivityCharacterPrefab::AddMarker(platform::GameObject& root) {
  platform::GameObject* marker = platform::GameObject::Create(ApprochInteract::kMarkerTag, &root);
  marker->set_tag(ApprochInteract::kMarkerTag);
  marker->set_layer(kMarkerLayer);
  auto* area = marker->AddComponent<platform::physics::CircleCollider2D>();
  // The small circle sets how close an avatar must come. Against a seat's box of 2.0 units,
  // approached straight from the side at unit scale, contact starts 1.0 + 0.3 = 1.3 units from the
  // seat's centre.
  area->set_radius(kMarkerRadius);
  area->set_isTrigger(true);
  marker->AddComponent<platform::physics::TriggerBody2D>();
}

}  // namespace brisora
