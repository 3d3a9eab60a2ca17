#pragma once
// The store of the daily reward. (First version: its load ends at once; its reading comes with it.)

#include "online/BackendDB.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class DailyRewardDB : public platform::Behaviour<DailyRewardDB, BackendDB> {
 public:
  void InitBackendDB() override;
  void LoadData() override { loaded = true; }
  void LoadLocalDailyReward() {}
  void NewDayDaily() {}
};

}  // namespace brisora
