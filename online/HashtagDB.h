#pragma once
// The store of the hashtag worlds. (First version: its load ends at once; its reading comes with it.)

#include "online/BackendDB.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class HashtagDB : public platform::Behaviour<HashtagDB, BackendDB> {
 public:
  void InitBackendDB() override;
  void LoadData() override { loaded = true; }
};

}  // namespace brisora
