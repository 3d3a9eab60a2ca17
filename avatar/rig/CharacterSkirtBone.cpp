#include "avatar/rig/CharacterSkirtBone.h"

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"

namespace brisora {

namespace {

using platform::GameObject;

GameObject* Ensure(GameObject* parent, std::string_view name, platform::Vector3 localPos) {
  for (const auto& c : parent->children())
    if (c->name() == name) return c.get();
  GameObject* bone = GameObject::Create(std::string(name), parent);
  bone->transform().set_localPosition(localPos);
  return bone;
}

// The top bone holds the waist; the lower ones start at the thigh's joint and hang over the rest
// of the picture, so the skirt's lower edge turns with the leg.
void Chain(GameObject* root, std::string_view side, float x) {
  const std::string top(std::string("skirt_") + std::string(side));
  GameObject* b0 = Ensure(root, top, {x, 0.3f, 0});
  GameObject* b1 = Ensure(b0, top + "_bottom", {0, -0.2f, 0});
  Ensure(b1, top + "_bottom_2", {0, -0.45f, 0});
}

}  // namespace

void CharacterSkirtBone::CreateBones() {
  GameObject* root = gameObject();
  Chain(root, "left", 0.2f);
  Chain(root, "right", -0.2f);
  Ensure(root, "skirt_hold", {0, 0, 0});
}

}  // namespace brisora
