#pragma once
// Shows the tower tutorial once, when the lobby's start check has passed and the player's record
// has loaded (the progress reads the record: a player owning furniture never sees it).

#include "platform/core/Behaviour.h"

namespace brisora {

class TowerTutorialStarter : public platform::Behaviour<TowerTutorialStarter> {
 public:
  void Update() override;
};

}  // namespace brisora
