/*
 * Assembles the manager and its template tree in code, with the template kept inactive because
 * EffectManager plays copies of it.
 */
#include "app/effects/EffectScene.h"

#include "app/effects/EffectManager.h"
#include "app/effects/ParticleEffect.h"
#include "platform/core/App.h"
#include "platform/render/ParticleSystem.h"

namespace brisora {

namespace {

platform::GameObject* BuildChangeEffect(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("ChangeEffect", parent);
  auto* burst = go->AddComponent<platform::render::ParticleSystem>();
  auto& main = burst->main();
  // With the ParticleEffect's own duration left at 0, this value decides when a copy hides: after
  // 1 second, by which time particles born at the start have lived out their 0.8.
  main.duration = 1.0f;
  main.loop = false;
  main.playOnAwake = false;
  main.startLifetime = 0.8f;
  main.startSpeed = 3.0f;
  main.startSize = 0.3f;
  main.startColor = platform::Color(1.0f, 0.85f, 0.3f, 1.0f);
  // With no continuous rate, the burst below is the sole source of particles.
  burst->emission().rateOverTime = 0;
  burst->emission().bursts = {platform::render::ParticleBurst{0, 24}};
  burst->shape().shapeType = platform::render::ParticleShapeType::Circle;
  burst->shape().radius = 0.5f;
  auto* effect = go->AddComponent<ParticleEffect>();
  effect->effectName = "ChangeEffect";
  go->SetActive(false);
  return go;
}

}  // namespace

platform::GameObject* BuildEffectManager(platform::GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* root = platform::GameObject::Create("EffectManager", parent);
  auto* manager = root->AddComponent<EffectManager>();
  // Templates get their own parent, apart from the copies, which EffectManager places directly
  // under the root.
  auto* templates = platform::GameObject::Create("Templates", root);
  manager->effects.emplace_back(BuildChangeEffect(templates)->GetComponent<Effect>());
  app.EndBuild();
  return root;
}

}  // namespace brisora
