#pragma once
// The store of the friend presence. (First version: its load ends at once; its reading comes with it.)

#include "online/BackendDB.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class FriendDB : public platform::Behaviour<FriendDB, BackendDB> {
 public:
  void InitBackendDB() override;
  void LoadData() override { loaded = true; }
};

}  // namespace brisora
