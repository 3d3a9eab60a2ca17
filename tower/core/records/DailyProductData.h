#pragma once
// The day's package: a type drawn among the eligible packages other than the current one
// (Package1 never), and when it was last bought (a fresh record: seven days ago, so it can be
// bought at once). Stored as {"type", "updateTime", "lastBuy"}.

#include <functional>

#include "platform/data/Json.h"
#include "tower/core/records/LastUpdateTimeData.h"
#include "tower/core/types/DailyTypes.h"

namespace brisora {

struct TowerRecordContext;

class DailyProductData {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  LastUpdateTimeData lastUpdateTime;
  LastUpdateTimeData lastBuyTime;
  DailyProductType dailyProductType = DailyProductType::Package0;
  TowerRecordContext* context = nullptr;

  void Init();
  // A type drawn among the eligible ones; the current one when none is eligible.
  DailyProductType Draw() const;
  void SetDailyProductData(const Json& parsingData);
  void UpdateDailyProductData(Callback callback = {}, bool isSave = true);
  void UpdateDailyProductBuyData(Callback callback = {}, bool isSave = true);
  bool IsPossibleBuy() const { return lastBuyTime.IsBeforeToday(); }
  Json ToJson() const;

 private:
  bool IsEligible(DailyProductType type) const;
};

}  // namespace brisora
