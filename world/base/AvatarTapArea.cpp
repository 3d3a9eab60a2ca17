/*
 * Gives an avatar its tap box, taking a child of the tag's name as the sign that it already has
 * one.
 */
#include "world/base/AvatarTapArea.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace brisora {

namespace {

constexpr platform::Vector2 kBodySize{2.4f, 4.4f};

}  // namespace

void AvatarTapArea::AddTo(platform::GameObject& avatar) {
  if (avatar.transform().Find(kTag)) return;
  platform::GameObject* area = platform::GameObject::Create(kTag, &avatar);
  area->set_tag(kTag);
  area->set_layer(avatar.layer());
  auto* box = area->AddComponent<platform::physics::BoxCollider2D>();
  box->set_size(kBodySize);
  // Raised by half its height, 2.2, the box spans 0 to 4.4 above the root.
  box->set_offset({0, kBodySize.y / 2});
}

}  // namespace brisora
