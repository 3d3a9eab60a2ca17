/*
 * Chooses between an ear accessory's normal and skin pictures and colours the renderer to match.
 * SetPart and SetSkin may come in either order, because skinIndex and isSkin carry the state
 * between them.
 */
#include "avatar/rig/CharacterAccEar.h"

#include "records/avatar/CharacterSkinData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccEar::SetPart(int code) {
  const SpriteList sprites = Find(&CharacterSpriteContainer::GetAccEarSprites, code);
  SpritePtr normal = At(sprites, static_cast<size_t>(AccEarSuffix::NORMAL));
  // The skin picture is looked at only when there is no normal one, so isSkin is true only if the
  // skin picture is the one shown.
  SpritePtr skin = normal ? nullptr : At(sprites, static_cast<size_t>(AccEarSuffix::SKIN));
  isSkin = skin != nullptr;
  PutSprite(AccRenderer(), normal ? std::move(normal) : std::move(skin));
  // Applies the remembered index to the new picture. The other branch resets to white, or a tint
  // from an earlier skin picture would stay on the renderer.
  if (isSkin) SetSkin(skinIndex);
  else if (auto* r = AccRenderer()) r->set_color(platform::Color::White());
}

void CharacterAccEar::SetSkin(int index) {
  skinIndex = index;
  // The index is stored before this test, so a skin picture shown later still gets the right
  // colour.
  if (!isSkin) return;
  if (auto* r = AccRenderer()) r->set_color(CharacterSkinData::GetChracterSkinColor(index));
}

}  // namespace brisora
