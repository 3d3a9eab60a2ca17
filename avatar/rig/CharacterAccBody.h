/*
 * Shows a body accessory in two layers, one in the inherited renderer and one in a second renderer
 * held here. SetPart fills both from a single lookup, so SetPartSpriteRenderer must have provided
 * the renderers beforehand.
 */
#pragma once
// The body accessory: a front picture and a back picture.

#include "avatar/rig/CharacterAccSingle.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterAccBody : public platform::Behaviour<CharacterAccBody, CharacterAccSingle> {
 public:
  using AccBodySuffix = brisora::AccBodySuffix;

  CharacterAccBody() { accPartType = CharacterPartType::ACCESSORY_BODY; }
  CharacterAccBody(const CharacterAccBody&) = default;

  // Weak because the renderer can belong to the rig. SetPartSpriteRenderer makes one only when
  // this is empty, so a renderer assigned earlier is kept.
  platform::Weak<platform::render::SpriteRenderer> backSpriteRenderer;
  platform::render::SpriteRenderer* BackSpriteRenderer() const { return backSpriteRenderer.get(); }

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
