/*
 * Shows one ear picture and keeps its tint right. SetPart and SetSkin each store their share of
 * the state and then call ApplyTint, so they may come in either order.
 */
#include "avatar/CharacterAccEar.h"

#include "avatar/CharacterSkinData.h"
#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccEar::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  const SpriteList sprites = c ? c->GetAccEarSprites(code, directionType) : SpriteList{};
  const SpritePtr normal = sprites.size() > 0 ? sprites[0] : nullptr;
  const SpritePtr skin = sprites.size() > 1 ? sprites[1] : nullptr;
  // True only when the skin picture stands in; with neither picture it is false and the tint
  // returns to white.
  showsSkin_ = !normal && skin;
  PutSprite(Renderer(0), normal ? normal : skin);
  ApplyTint();
}

void CharacterAccEar::SetSkin(int index) {
  skinIndex_ = index;
  ApplyTint();
}

void CharacterAccEar::ApplyTint() {
  if (auto* r = Renderer(0))
    r->set_color(showsSkin_ ? CharacterSkinData::GetChracterSkinColor(skinIndex_) : platform::Color::White());
}

void CharacterAccEar::SetPartSpriteRenderer() { SpawnRenderers({"renderer_#_accessory_ear"}, PartRect::FACE); }

}  // namespace brisora
