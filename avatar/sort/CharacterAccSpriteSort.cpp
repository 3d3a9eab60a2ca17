/*
 * Gives a rig's accessory pictures a sorting layer and an order that do not depend on the clothes.
 * Render walks the accessory part types, turns each into a renderer slot, finds that renderer by
 * name through CharacterSpriteSort and writes the layer and order to it. The search is made afresh
 * on each call, so renderers replaced in between are picked up.
 */
#include "avatar/sort/CharacterAccSpriteSort.h"

#include <optional>

#include "avatar/sort/CharacterSpriteSort.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

using Slot = CharacterSpriteSort::Slot;

namespace {

// The picture of a single-picture accessory (the body accessory's front one); none for the others.
std::optional<Slot> SinglePicture(CharacterPartType type) {
  // The head type falls to the default, so the loop in Render passes over it and the head is
  // placed after the loop.
  switch (type) {
    case CharacterPartType::ACCESSORY_EYE: return Slot::AccEye;
    case CharacterPartType::ACCESSORY_EAR: return Slot::AccEar;
    case CharacterPartType::ACCESSORY_MOUTH: return Slot::AccMouth;
    case CharacterPartType::ACCESSORY_NECK: return Slot::AccNeck;
    case CharacterPartType::ACCESSORY_FACE: return Slot::AccFace;
    case CharacterPartType::ACCESSORY_BODY: return Slot::AccBodyFront;
    case CharacterPartType::ACCESSORY_BACKGROUND: return Slot::AccBackground;
    default: return std::nullopt;
  }
}

// A null renderer means the rig has no such picture, and it is skipped.
void Place(platform::render::SpriteRenderer* r, const char* layer, int order) {
  if (!r) return;
  r->set_sortingLayerName(layer);
  r->set_sortingOrder(order);
}

}  // namespace

// Body and background have no case and get 0; for the body this is below the ear's 1 on the shared
// layer.
int CharacterAccSpriteSort::GetOrderValue(CharacterPartType type) {
  switch (type) {
    case CharacterPartType::ACCESSORY_EAR: return ACC_EAR_ORDER_VALUE;
    case CharacterPartType::ACCESSORY_MOUTH: return ACC_MOUTH_ORDER_VALUE;
    case CharacterPartType::ACCESSORY_EYE: return ACC_EYE_ORDER_VALUE;
    case CharacterPartType::ACCESSORY_NECK: return ACC_NECK_ORDER_VALUE;
    case CharacterPartType::ACCESSORY_FACE: return ACC_FACE_ORDER_VALUE;
    case CharacterPartType::ACCESSORY_HEAD: return ACC_HEAD_ORDER_VALUE;
    default: return 0;
  }
}

void CharacterAccSpriteSort::Render() {
  platform::GameObject* top = root ? root.get() : gameObject();
  // Both ends are included, and the walk relies on the accessory values lying next to each other
  // between these two.
  for (int t = static_cast<int>(CharacterPartType::ACCESSORY_HEAD);
       t <= static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND); ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    const std::optional<Slot> slot = SinglePicture(type);
    if (!slot) continue;
    Place(CharacterSpriteSort::FindRenderer(top, *slot, directionType),
          type == CharacterPartType::ACCESSORY_BACKGROUND ? BACKGROUND_LAYER_NAME : ACC_LAYER_NAME,
          GetOrderValue(type));
  }
  Place(CharacterSpriteSort::FindRenderer(top, Slot::AccHead, directionType), ACC_LAYER_NAME, ACC_HEAD_ORDER_VALUE);
}

}  // namespace brisora
