/*
 * Sets the effect type after the base set-up; playing is inherited unchanged.
 */
#include "app/sound/EffectSound.h"

namespace brisora {

void EffectSound::InitSound() {
  Sound::InitSound();
  soundType = SoundType::EFFECT;
}

}  // namespace brisora
