#pragma once
// The lobby figure carousel: a newly selected slot's figure slides in from the side of its index
// (a later slot from the next place, an earlier one from the previous place) while the old one
// leaves to the other side. The figures take turns; only one is visible at rest.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterDirection;

class LobbyCharacterSwap : public platform::Behaviour<LobbyCharacterSwap> {
 public:
  static constexpr float kMoveSeconds = 0.4f;

  std::vector<platform::Weak<CharacterDirection>> lobbyCharacters;  // scene, at least two
  platform::Vector3 previousTransform, nowTransform, nextTransform;  // scene: the three stand places
  int beforeIndex = 0, nowIndex = 0;
  int beforeCharacterIndex = 0, nowCharacterIndex = 0;

  CharacterDirection* NowCharacter() const;
  void Init();
  void SetSlot(int selected);

  void Start() override { Init(); }
  void OnDestroy() override { selection_ = {}; }

 private:
  void Dress(int figure);
  // Moves the new figure in from `from` and the old one out to `to`.
  void Slide(platform::Vector3 from, platform::Vector3 to);
  platform::Routine DressFirst();
  platform::Subscription selection_;
};

}  // namespace brisora
