/*
 * Splits one list of one-piece pictures among the outer top, the skirt and the trousers found on
 * the same object, replacing what they showed. SetPartSpriteRenderer fetches those parts; SetPart
 * passes over any whose pointer is unset or gone.
 */
#include "avatar/rig/CharacterOnepiece.h"

#include <array>

#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/rig/CodyParticleLoader.h"
#include "platform/core/GameObject.h"

namespace brisora {

using platform::GameObject;
using S = OnepieceSuffix;
using SpritePtr = CharacterLayeredPart::SpritePtr;

namespace {

// The suffix value is the position in the list; a list too short for it gives null.
SpritePtr Entry(const CharacterLayeredPart::SpriteList& sprites, S s) {
  return CharacterLayeredPart::At(sprites, static_cast<size_t>(s));
}

}  // namespace

void CharacterOnepiece::SetPart(int code) {
  // Without a container the list is empty, so the parts below are still drawn, with null pictures.
  const CharacterSpriteContainer* c = Sprites();
  const CharacterLayeredPart::SpriteList sprites =
      c ? c->GetOnepieceSprites(code, directionType) : CharacterLayeredPart::SpriteList{};
  if (CharacterOuter* outer = characterOuter.get()) {
    // In ShirtSuffix order.
    const std::array<SpritePtr, 5> top = {Entry(sprites, S::TORSO_FRONT), Entry(sprites, S::UPPERARM_LEFT),
                                          Entry(sprites, S::UPPERARM_RIGHT), Entry(sprites, S::FOREARM_LEFT),
                                          Entry(sprites, S::FOREARM_RIGHT)};
    outer->Draw(top);
  }
  if (CharacterSkirt* skirt = characterSkirt.get()) {
    SpritePtr normal = Entry(sprites, S::SKIRT);
    // The tucking skirt is only a fallback: if both pictures exist, the normal one is drawn and
    // the flag is false.
    SpritePtr tucking = normal ? nullptr : Entry(sprites, S::SHIRTTUCKING_SKIRT);
    // Noted before the draw, because the move there can leave `tucking` empty.
    const bool isTucking = tucking != nullptr;
    skirt->Draw(normal ? std::move(normal) : std::move(tucking));
    skirt->SetSkirtOuterTucking(isTucking);
  }
  if (CharacterPant* pant = characterPant.get()) {
    // Draw matches by position, so this must keep the trousers' renderer order: hip, thighs,
    // shins.
    const std::array<SpritePtr, 5> legs = {Entry(sprites, S::HIP), Entry(sprites, S::THIGH_LEFT),
                                           Entry(sprites, S::THIGH_RIGHT), Entry(sprites, S::SHIN_LEFT),
                                           Entry(sprites, S::SHIN_RIGHT)};
    // Drawing directly bypasses CharacterPant::SetPart, the method that raises OnSetHipEvent.
    pant->Draw(legs);
  }
  if (CodyParticleLoader* loader = codyParticleLoader.get()) loader->SetParticle(code);
}

// Resets only the tucking flag; the pictures drawn into the three parts are not cleared here.
void CharacterOnepiece::TakeOff() {
  if (CharacterSkirt* skirt = characterSkirt.get()) skirt->SetSkirtOuterTucking(false);
}

void CharacterOnepiece::SetPartSpriteRenderer() {
  GameObject* obj = gameObject();
  characterOuter = obj->GetComponent<CharacterOuter>();
  characterSkirt = obj->GetComponent<CharacterSkirt>();
  characterPant = obj->GetComponent<CharacterPant>();
  // A loader that is already set is kept, so a repeated call doesn't create a second one.
  if (!codyParticleLoader) codyParticleLoader = CodyParticleLoader::Create(ViewName("particle_#_onepiece"), obj);
}

}  // namespace brisora
