#pragma once
// A one-piece: no renderers of its own; draws into the outer top, the skirt and the trousers of its
// rig, and tells the sorter whether its skirt lies over the outer top (cleared when it comes off).

#include "avatar/rig/CharacterPart.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterOuter;
class CharacterSkirt;
class CharacterPant;
class CodyParticleLoader;

class CharacterOnepiece : public platform::Behaviour<CharacterOnepiece, CharacterPart> {
 public:
  using OnepieceSuffix = brisora::OnepieceSuffix;

  platform::Weak<CharacterOuter> characterOuter;
  platform::Weak<CharacterSkirt> characterSkirt;
  platform::Weak<CharacterPant> characterPant;
  platform::Weak<CodyParticleLoader> codyParticleLoader;

  void SetPart(int code) override;
  // Taken off: the skirt no longer lies over the outer top.
  void TakeOff();
  void SetPartSpriteRenderer() override;
  void ActiveRender() override {}
  void DisableRender() override {}
};

}  // namespace brisora
