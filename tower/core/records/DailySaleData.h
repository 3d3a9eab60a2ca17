#pragma once
// The day's sale: a currency gift, half-price furniture, one premium piece at 32000 coins and,
// one day in twenty, a gem-priced piece. Drawn fresh, read back from the document, drawn again on
// a new day. Stored as {"updateTime", "isRefresh", "list": {"ds0": offer, ...}}; an offer's index
// is its position in the list.

#include <functional>
#include <vector>

#include "platform/data/Json.h"
#include "tower/core/records/DailySale.h"
#include "tower/core/records/LastUpdateTimeData.h"

namespace brisora {

struct TowerRecordContext;

class DailySaleData {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;
  static constexpr int kPremiumPrice = 32000;

  LastUpdateTimeData lastUpdateTime;
  std::vector<DailySale> dailySaleList;
  bool isForceUpdateToday = false;
  TowerRecordContext* context = nullptr;

  void Init();
  bool IsForceUpdateToday() const { return isForceUpdateToday; }
  std::vector<DailySale> Draw() const;
  void SetDailySaleData(const Json& parsingData);
  void UpdateDailySaleData(bool isForceUpdate, Callback callback = {}, bool isSave = true);
  void UpdateDailySaleBuyFlag(int index, Callback callback = {}, bool isSave = true);
  static Json ListToJson(const std::vector<DailySale>& list);
  Json ToJson() const;
};

}  // namespace brisora
