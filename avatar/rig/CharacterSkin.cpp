/*
 * Collects a rig's body renderers by name, gives them their sorting and tints them together. The
 * objects must exist before the renderers are collected, and colours reach only those collected by
 * then.
 */
#include "avatar/rig/CharacterSkin.h"

#include <string>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterPart.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"

namespace brisora {

std::string_view CharacterSkin::DirectionSmallChar() const {
  return CharacterSpriteContainer::DirectionLetter(characterDirection);
}

void CharacterSkin::SetSkinColor(int colorIndex) {
  SetSkinColor(colorIndex == -1 ? platform::Color::White() : CharacterSkinData::GetChracterSkinColor(colorIndex));
}

void CharacterSkin::SetSkinColor(platform::Color color) {
  // Slots whose renderer was not found or no longer exists are skipped.
  for (const auto& r : renderers_)
    if (Renderer* renderer = r.get()) renderer->set_color(color);
}

// Refills every slot, so a name that is not found clears that slot. With view letter 's',
// "layer_#_hip" is looked up as "layer_s_hip".
void CharacterSkin::SetSkinSpriteRenderer() {
  const char letter = DirectionSmallChar()[0];
  for (int i = 0; i < kCount; ++i) {
    std::string name(kNames[i]);
    name[name.find('#')] = letter;
    Renderer* r = nullptr;
    FindSprite(name, r);
    renderers_[i] = r;
  }
}

// Searches from the rig if there is one above, else from this object. False means no renderer, and
// `renderer` is then null; a missing layout row still gives true and leaves the sorting unchanged.
bool CharacterSkin::FindSprite(std::string_view name, Renderer*& renderer) {
  auto* rig = gameObject()->GetComponentInParent<CharacterCody::Character>();
  platform::GameObject* obj = CharacterPart::FindInTree(rig ? rig->gameObject() : gameObject(), name);
  renderer = obj ? obj->GetComponent<Renderer>() : nullptr;
  if (!renderer) return false;
  if (const CharacterSpriteRenderData* row = CharacterSpriteRenderDataContainer::GetDataToName(name)) {
    renderer->set_sortingLayerName(row->sortLayerName);
    renderer->set_sortingOrder(row->sortOrder);
  }
  return true;
}

}  // namespace brisora
