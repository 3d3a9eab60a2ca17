#pragma once
// The tower player's four currencies with the heart timer and the daily free hearts. Amounts are
// never below 0. Taking hearts below the cap starts a regeneration (one heart per 900 s) when none
// runs; reaching the cap ends it. An Update operation changes the amounts in memory, then writes
// its change (one write per operation), then runs its callback.

#include <functional>

#include "platform/data/DateTime.h"
#include "tower/core/records/LastUpdateTimeData.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

struct TowerRecordContext;

class C_AssetData {
 public:
  using Callback = std::function<void()>;
  using DateTime = platform::data::DateTime;

  int nowCoin = 100000;
  int nowGem = 0;
  int nowHeart = 5;
  int nowKey = 0;
  bool creatingHeartNow = false;
  LastUpdateTimeData createHeartCompleteTime;
  LastUpdateTimeData freeHeartLastUpdateTime;
  int freeHeartRemainCount = 5;
  TowerRecordContext* context = nullptr;

  // The fresh values of a new player (hearts at the current cap, both times now).
  void Init();

  int Amount(AssetType type) const;
  void SetAssetAmount(AssetType type, int amount);
  // Runs `possible` when the amount of `type` is at least `price`, else `impossible`.
  void CheckAsset(AssetType type, int price, const Callback& possible, const Callback& impossible) const;

  void UpdateHeartImmediate(int nowAmount, bool isSave = true);
  void SetFreeHeartRemainCount(int count) { freeHeartRemainCount = count; }
  void SetFreeHeartLastUpdate(const std::string& dateTimeString);
  void SetCreateHeartData(const std::string& dateTimeString, bool creating);
  DateTime GetCreateHeartCompleteTime();

  void UpdateAssetAmount(AssetType type, int amount, bool isChangeAmount, Callback callback = {}, bool isSave = true);
  // Pays `price` of `payType` for `gain` of `gainType` (gain 0: a plain payment) in one write of
  // both amounts. The balance is tested here, in the step that pays: short, nothing changes and the
  // result is false. Otherwise both change in memory at once and `done` hears whether the document
  // took them; when it did not, both are put back. For coins, gems and keys (hearts keep a timer).
  bool Exchange(AssetType payType, int price, AssetType gainType, int gain, std::function<void(bool ok)> done);
  void UpdateCreatingHeartNow(bool creating, Callback callback = {}, bool isSave = true);
  void UpdateCreateHeartCompleteTime(float remainSeconds, Callback callback = {}, bool isSave = true);
  void UpdateFreeHeartRemainCount(int remainFreeHeartToday, Callback callback = {}, bool isSave = true);
  void UpdateFreeHeartLastUpdate(Callback callback = {}, bool isSave = true);

 private:
  int* Field(AssetType type);
};

}  // namespace brisora
