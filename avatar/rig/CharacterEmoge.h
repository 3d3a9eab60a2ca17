#pragma once
// The expression bubble beside an avatar; a rig may have none.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {
class CharacterSpriteContainer;
}

namespace brisora {

class CharacterEmoge : public platform::Behaviour<CharacterEmoge> {
 public:
  platform::Weak<platform::render::SpriteRenderer> emogeSpriteRenderer;
  // Where pictures are looked up; the scene's container when unset.
  platform::Weak<CharacterSpriteContainer> spriteContainer;
  // Shows "studio_emoge_<index>" when the bubble exists.
  void SetEmoge(int index);
};

}  // namespace brisora
