#pragma once
// When the country reward was last taken; it can be taken once a day. A fresh record says seven
// days ago, so a new player can take today's.

#include <functional>
#include <string>

#include "tower/core/records/LastUpdateTimeData.h"

namespace brisora {

struct TowerRecordContext;

class C_CountryRewardData {
 public:
  using Callback = std::function<void()>;

  LastUpdateTimeData gainedCountryFirstRewardTime;
  TowerRecordContext* context = nullptr;

  void Init() { gainedCountryFirstRewardTime = LastUpdateTimeData(TowerDate::Now().AddDays(-7)); }
  bool IsGainedRewardToday() const { return !gainedCountryFirstRewardTime.IsBeforeToday(); }
  const std::string& GetCountryRewardTimeString() const { return gainedCountryFirstRewardTime.lastUpdateTime; }
  void SetGainedCountryRewardTime(std::string dateTimeString) {
    gainedCountryFirstRewardTime.SetLastUpdateTime(std::move(dateTimeString));
  }
  void UpdateGainedCountryRewardTime(Callback callback = {}, bool isSave = true);
};

}  // namespace brisora
