#pragma once
// The head accessory: its front picture, else its back picture; tells which through OnSetPartEvent.

#include "avatar/rig/CharacterLayeredPart.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class CharacterAccHead : public platform::Behaviour<CharacterAccHead, CharacterLayeredPart> {
 public:
  using AccHeadSuffix = brisora::AccHeadSuffix;

  CharacterAccHead() = default;
  CharacterAccHead(const CharacterAccHead& o) : Behaviour(o) {}

  // Raised by SetPart when a picture was drawn: true for the front one.
  platform::Event<bool> OnSetPartEvent;

  platform::render::SpriteRenderer* Renderer() const { return CharacterLayeredPart::Renderer(0); }
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
