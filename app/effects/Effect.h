#pragma once
// Base of the short visual effects: a name to find the effect by and the ways it can be aimed.
// Every operation does nothing here; kinds override the ones they support.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace brisora {

class Character;  // a world avatar, passed on to the kinds that aim at one

class Effect : public platform::Behaviour<Effect> {
 public:
  std::string effectName;
  platform::Transform* tr = nullptr;

  // Prepares the effect before its first play; the base stores the object's transform.
  virtual void InitEffect();
  virtual void PlayEffect() {}
  virtual void PlayEffect(platform::Vector2 _v) {}
  virtual void PlayEffect(platform::Transform* _tr) {}
  virtual void PlayEffect(Character* _char) {}
  virtual void StopEffect() {}

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
