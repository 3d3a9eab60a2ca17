/*
 * Serves effects from a pool of copies. Each PlayEffect overload gets a copy through Show, which
 * activates and places it, and then calls the matching overload on the effect itself. A copy
 * counts as free while its object is inactive, so an effect that hides itself is back in the pool
 * without any call to the manager.
 */
#include "app/effects/EffectManager.h"

#include "app/effects/ParticleSystemCopier.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

EffectManager* EffectManager::Instance() {
  return platform::App::CurrentSingleton<EffectManager>();
}

void EffectManager::Awake() {
  app().services().ClaimSingleton(this);
  tr = &transform();
}

void EffectManager::OnDestroy() { app().services().ReleaseSingleton(this); }

Effect* EffectManager::GetEffect(std::string_view _eName) {
  // Free copies are tried first; a new one is made just when all copies of the name are showing,
  // so the pool grows to the largest number shown at once.
  for (auto& copy : usingEffectList)
    if (Effect* e = copy.get(); e && !e->gameObject()->activeSelf() && e->effectName == _eName) return e;
  for (auto& tmpl : effects) {
    Effect* t = tmpl.get();
    if (!t || t->effectName != _eName) continue;
    platform::GameObject* go = app().Instantiate(*t->gameObject(), gameObject());
    // Must come before InitEffect: ParticleEffect collects the particle systems it finds under its
    // object there, and would miss any added later.
    ParticleSystemCopier::CopyMissing(*t->gameObject(), *go);
    Effect* copy = go->GetComponent<Effect>();
    if (!copy) return nullptr;
    copy->InitEffect();
    usingEffectList.emplace_back(copy);
    return copy;
  }
  return nullptr;
}

Effect* EffectManager::Show(std::string_view name, platform::Vector2 at) {
  Effect* e = GetEffect(name);
  if (!e) return nullptr;
  // The copy can arrive inactive, since ParticleEffect hides itself in InitEffect, so it is shown
  // before the caller starts it.
  e->gameObject()->SetActive(true);
  e->transform().set_position(platform::Vector3(at.x, at.y, 0));
  return e;
}

Effect* EffectManager::PlayEffect(std::string_view _eName, platform::Vector2 _startVec) {
  Effect* e = Show(_eName, _startVec);
  if (e) e->PlayEffect();
  return e;
}

Effect* EffectManager::PlayEffect(std::string_view _eName, platform::Vector2 _startVec, platform::Vector2 _endVec) {
  Effect* e = Show(_eName, _startVec);
  if (e) e->PlayEffect(_endVec);
  return e;
}

Effect* EffectManager::PlayEffect(std::string_view _eName, platform::Vector2 _startVec,
                                  platform::Transform* _targetTr) {
  Effect* e = Show(_eName, _startVec);
  if (e) e->PlayEffect(_targetTr);
  return e;
}

Effect* EffectManager::PlayEffect(std::string_view _eName, platform::Vector2 _startVec, Character* _char) {
  Effect* e = Show(_eName, _startVec);
  if (e) e->PlayEffect(_char);
  return e;
}

void EffectManager::StopEffect(std::string_view _eName) {
  for (auto& copy : usingEffectList)
    if (Effect* e = copy.get(); e && e->gameObject()->activeSelf() && e->effectName == _eName) e->StopEffect();
}

}  // namespace brisora
