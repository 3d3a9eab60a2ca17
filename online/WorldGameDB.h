#pragma once
// The store of the world-game settings. (First version: its load ends at once; its reading comes with it.)

#include "online/BackendDB.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class WorldGameDB : public platform::Behaviour<WorldGameDB, BackendDB> {
 public:
  void InitBackendDB() override;
  void LoadData() override { loaded = true; }
};

}  // namespace brisora
