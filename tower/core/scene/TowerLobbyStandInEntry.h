#pragma once
// The tower lobby stand-in's entry: once its first frame has run, it invites the player to rate
// the game when a quest reward asked for it (M_GameManager::isTurnRateUs), once per asking.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class TowerLobbyStandInEntry : public platform::Behaviour<TowerLobbyStandInEntry> {
 public:
  void Start() override { StartCoroutine(Enter()); }

 private:
  platform::Routine Enter();
};

}  // namespace brisora
