#pragma once
// An effect that plays the particle systems under its object and hides itself after its showing
// time: `duration` when above 0, none when `noDuraction` is set, else the first system's duration.

#include <vector>

#include "app/effects/Effect.h"
#include "platform/core/Weak.h"
#include "platform/render/ParticleSystem.h"

namespace brisora {

class ParticleEffect : public platform::Behaviour<ParticleEffect, Effect> {
 public:
  std::vector<platform::Weak<platform::render::ParticleSystem>> particleSystems;
  bool noDuraction = false;
  float duration = 0;

  void InitEffect() override;
  void PlayEffect() override;
  void StopEffect() override;
  // Hides the effect `_t` seconds of game time from now.
  platform::Routine ProcessDuration(float _t);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  // The showing time of one play; negative for "until stopped".
  float ShowingTime() const;
};

}  // namespace brisora
