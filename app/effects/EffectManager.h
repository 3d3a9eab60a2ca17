#pragma once
// Plays effects by name: reuses a hidden copy of the name, or copies the first template of that
// name as a child of the manager. Copies are never destroyed.

#include <string>
#include <string_view>
#include <vector>

#include "app/effects/Effect.h"
#include "platform/core/Weak.h"

namespace brisora {

class EffectManager : public platform::Behaviour<EffectManager> {
 public:
  static EffectManager* Instance();

  platform::Transform* tr = nullptr;
  std::vector<platform::Weak<Effect>> effects;          // templates, in lookup order
  std::vector<platform::Weak<Effect>> usingEffectList;  // every copy made, in order of creation

  // Plays in place; returns the copy so that an effect without a showing time can be stopped.
  Effect* PlayEffect(std::string_view _eName, platform::Vector2 _startVec);
  Effect* PlayEffect(std::string_view _eName, platform::Vector2 _startVec, platform::Vector2 _endVec);
  Effect* PlayEffect(std::string_view _eName, platform::Vector2 _startVec, platform::Transform* _targetTr);
  Effect* PlayEffect(std::string_view _eName, platform::Vector2 _startVec, Character* _char);
  // A hidden copy of the name, made from its template when none is free; null for an unknown name.
  Effect* GetEffect(std::string_view _eName);
  void StopEffect() {}
  // Stops every shown copy of the name (effects that never hide by themselves end this way).
  void StopEffect(std::string_view _eName);

  void Awake() override;
  void OnDestroy() override;

 private:
  Effect* Show(std::string_view name, platform::Vector2 at);
};

}  // namespace brisora
