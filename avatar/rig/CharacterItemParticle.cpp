/*
 * Reads an effect template from a JSON resource and builds a playing particle system from it. Load
 * gives a template or nothing, and Create copies the values onto a new object without changing the
 * template, so one template can serve several effects.
 */
#include "avatar/rig/CharacterItemParticle.h"

#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/ParticleSystem.h"

namespace brisora {

std::optional<CharacterItemParticle> CharacterItemParticle::Load(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::optional<std::string> text =
      platform::data::Resources::Instance().LoadText(std::string(kFolder) + std::string(name));
  // A missing template is passed over silently; only one that exists but can't be parsed is
  // logged.
  if (!text) return std::nullopt;
  auto record = platform::data::JsonRead<CharacterItemParticle>(*text);
  if (!record) {
    platform::Log::Warning("particle template unreadable: " + std::string(name));
    return std::nullopt;
  }
  return std::move(record.value());
}

platform::GameObject* CharacterItemParticle::Create(std::string_view name, platform::GameObject* parent) const {
  platform::GameObject* obj = platform::GameObject::Create(std::string(name), parent);
  auto* ps = obj->AddComponent<platform::render::ParticleSystem>();
  auto& main = ps->main();
  main.duration = duration;
  main.loop = loop;
  main.startLifetime = startLifetime;
  main.startSpeed = startSpeed;
  main.startSize = startSize;
  // A short colour list is filled up with 1: {0.5, 0.2} gives red 0.5, green 0.2, blue 1 and alpha
  // 1.
  auto channel = [&](size_t i) { return i < startColor.size() ? startColor[i] : 1.0f; };
  main.startColor = platform::Color{channel(0), channel(1), channel(2), channel(3)};
  ps->emission().rateOverTime = rateOverTime;
  ps->shape().shapeType = platform::render::ParticleShapeType::Circle;
  ps->shape().radius = radius;
  ps->set_sortingLayerName(sortingLayerName);
  ps->set_sortingOrder(sortingOrder);
  // Started last, so that the system plays with all the settings above in place.
  ps->Play();
  return obj;
}

}  // namespace brisora
