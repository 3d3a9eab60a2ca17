#pragma once
// An item's particle effect template, read from "Particle/<name>": emitter settings and sorting.
// A missing or unreadable template is "no effect".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/data/Json.h"

namespace brisora {

struct CharacterItemParticle {
  static constexpr std::string_view kFolder = "Particle/";

  float duration = 5;
  bool loop = true;
  float startLifetime = 1;
  float startSpeed = 1;
  float startSize = 0.1f;
  std::vector<float> startColor{1, 1, 1, 1};  // r, g, b, a in 0..1
  float rateOverTime = 10;
  float radius = 0.5f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  static std::optional<CharacterItemParticle> Load(std::string_view name);
  // A playing effect object named `name` under `parent`.
  platform::GameObject* Create(std::string_view name, platform::GameObject* parent) const;
};
BRISORA_RECORD(CharacterItemParticle, duration, loop, startLifetime, startSpeed, startSize, startColor, rateOverTime,
               radius, sortingLayerName, sortingOrder)

}  // namespace brisora
