#pragma once
// The background accessory: one picture (always named with "f", from the atlas of the rig's view)
// drifting 0.1 to the right and back, and the item's particle effect.

#include "avatar/rig/CharacterAccSingle.h"
#include "avatar/rig/CodyParticleLoader.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterAccBackground : public platform::Behaviour<CharacterAccBackground, CharacterAccSingle> {
 public:
  static constexpr float kUnset = -9999;
  static constexpr float kDriftX = 0.1f;
  static constexpr float kDriftSeconds = 2;

  CharacterAccBackground() { accPartType = CharacterPartType::ACCESSORY_BACKGROUND; }
  CharacterAccBackground(const CharacterAccBackground&) = default;

  platform::Weak<CodyParticleLoader> codyParticleLoader;
  float startX = kUnset;  // the renderer's resting local x
  bool isPlayTween = false;

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
  void PlayBackTween();
  void StopBackTween();
};

}  // namespace brisora
