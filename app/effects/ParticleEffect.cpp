#include "app/effects/ParticleEffect.h"

#include "platform/core/GameObject.h"

namespace brisora {

namespace ps = platform::render;

void ParticleEffect::InitEffect() {
  Effect::InitEffect();
  particleSystems.clear();
  for (ps::ParticleSystem* s : gameObject()->GetComponentsInChildren<ps::ParticleSystem>(true))
    particleSystems.emplace_back(s);
  gameObject()->SetActive(false);
}

void ParticleEffect::PlayEffect() {
  gameObject()->SetActive(true);
  for (auto& s : particleSystems)
    if (s) s->Play();
  const float t = ShowingTime();
  if (t >= 0) StartCoroutine(ProcessDuration(t));
}

float ParticleEffect::ShowingTime() const {
  if (duration > 0) return duration;
  if (noDuraction) return -1;
  // Without a particle system there is no duration to take: hide again at once rather than
  // read past the end of the list.
  if (particleSystems.empty() || !particleSystems.front()) return 0;
  return particleSystems.front()->main().duration;
}

platform::Routine ParticleEffect::ProcessDuration(float _t) {
  co_await platform::WaitForSeconds(_t);
  gameObject()->SetActive(false);
}

void ParticleEffect::StopEffect() {
  if (!gameObject()->activeSelf()) return;
  for (auto& s : particleSystems)
    if (s) s->Stop();
  gameObject()->SetActive(false);
}

void ParticleEffect::RemapReferences(const platform::CloneMap& map) {
  Effect::RemapReferences(map);
  // Systems the copy did not receive stay with the original: drop them rather than play those.
  for (auto& s : particleSystems) {
    ps::ParticleSystem* original = s.get();
    ps::ParticleSystem* mapped = map.Map(original);
    s = mapped != original ? mapped : nullptr;
  }
}

}  // namespace brisora
