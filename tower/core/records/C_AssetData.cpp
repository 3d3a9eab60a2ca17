/*
 * Changes currency amounts in memory and sends each change to the writer of the shared context.
 * Field and PathOf map a currency to its member and its stored path, so the amount methods share
 * one course for every kind. Hearts take an extra step that starts or ends their regeneration. The
 * Set methods mostly fill memory from loaded values, while the Update methods also write.
 */
#include "tower/core/records/C_AssetData.h"

#include <algorithm>
#include <string>

#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

namespace {

std::string PathOf(AssetType type) {
  switch (type) {
    case AssetType::Coin: return VarList::BackendDBHaveCoinPath();
    case AssetType::Gem: return VarList::BackendDBHaveGemPath();
    case AssetType::Heart: return VarList::BackendDBHaveHeartPath();
    case AssetType::Key: return VarList::BackendDBHaveKeyPath();
  }
  // Both callers have already turned away a type for which Field gives null.
  return {};
}

}  // namespace

void C_AssetData::Init() {
  nowCoin = 100000;
  nowGem = 0;
  // The cap is read when this runs, so it may differ from the member's default.
  nowHeart = VarList::maxHeartCount();
  nowKey = 0;
  creatingHeartNow = false;
  createHeartCompleteTime = LastUpdateTimeData(TowerDate::Now());
  freeHeartLastUpdateTime = LastUpdateTimeData(TowerDate::Now());
  freeHeartRemainCount = VarList::freeHeartCountToday;
}

int* C_AssetData::Field(AssetType type) {
  switch (type) {
    case AssetType::Coin: return &nowCoin;
    case AssetType::Gem: return &nowGem;
    case AssetType::Heart: return &nowHeart;
    case AssetType::Key: return &nowKey;
  }
  return nullptr;
}

int C_AssetData::Amount(AssetType type) const {
  // The cast lets the const reader share Field's switch; nothing is written through the pointer.
  const int* f = const_cast<C_AssetData*>(this)->Field(type);
  return f ? *f : 0;
}

// Sets memory only: no floor at 0, no heart timer and no write.
void C_AssetData::SetAssetAmount(AssetType type, int amount) {
  if (int* f = Field(type)) *f = amount;
}

// Only tests the balance and takes nothing. An amount equal to the price is enough, and an unset
// callback is skipped.
void C_AssetData::CheckAsset(AssetType type, int price, const Callback& possible, const Callback& impossible) const {
  const Callback& run = Amount(type) >= price ? possible : impossible;
  if (run) run();
}

void C_AssetData::UpdateHeartImmediate(int nowAmount, bool isSave) {
  nowHeart = nowAmount;
  // The amount is absolute, not a change; going through UpdateAssetAmount also starts or ends the
  // heart timer.
  UpdateAssetAmount(AssetType::Heart, nowAmount, false, {}, isSave);
}

void C_AssetData::SetFreeHeartLastUpdate(const std::string& dateTimeString) {
  freeHeartLastUpdateTime.SetLastUpdateTime(dateTimeString);
  // A stored time from an earlier day renews both the time and the count, so this setter can
  // write.
  if (!freeHeartLastUpdateTime.IsBeforeToday()) return;
  UpdateFreeHeartLastUpdate();
  UpdateFreeHeartRemainCount(VarList::freeHeartCountToday);
}

void C_AssetData::SetCreateHeartData(const std::string& dateTimeString, bool creating) {
  createHeartCompleteTime.SetLastUpdateTime(dateTimeString);
  creatingHeartNow = creating;
}

// Not a plain getter: when no heart is being created it starts a regeneration, writes it and
// returns the new completion time.
C_AssetData::DateTime C_AssetData::GetCreateHeartCompleteTime() {
  if (creatingHeartNow) return createHeartCompleteTime.LastUpdateTime();
  UpdateCreatingHeartNow(true);
  UpdateCreateHeartCompleteTime(VarList::createHeartSeconds);
  return createHeartCompleteTime.LastUpdateTime();
}

void C_AssetData::UpdateAssetAmount(AssetType type, int amount, bool isChangeAmount, Callback callback, bool isSave) {
  int* field = Field(type);
  if (!field) {
    // The callback still runs, so a caller that continues from it is not left waiting.
    if (callback) callback();
    return;
  }
  // With 3 held, a change of -5 gives 0, not -2. There is no upper limit here, so hearts may go
  // above the cap.
  const int value = std::max(0, isChangeAmount ? *field + amount : amount);
  *field = value;
  TowerWriter* writer = WriterOf(context);
  // Gathers the timer writes and the amount below into one write.
  const TowerWriter::Batch batch(writer);
  if (type == AssetType::Heart) {
    const int cap = VarList::maxHeartCount();
    // With a cap of 5, going from 5 to 4 starts the timer; going on to 3 leaves the running
    // completion time as it is.
    if (!creatingHeartNow && value < cap) {
      UpdateCreatingHeartNow(true, {}, isSave);
      UpdateCreateHeartCompleteTime(VarList::createHeartSeconds, {}, isSave);
    } else if (value >= cap) {
      UpdateCreatingHeartNow(false, {}, isSave);
    }
  }
  TowerWriter::To(writer, TowerWriter::Json{{PathOf(type), value}}, std::move(callback), isSave);
}

bool C_AssetData::Exchange(AssetType payType, int price, AssetType gainType, int gain,
                           std::function<void(bool ok)> done) {
  int* pay = Field(payType);
  int* get = Field(gainType);
  // Every refusal comes before the first change, and `done` is not called for it.
  if (!pay || !get || price < 0 || gain < 0 || *pay < price) return false;
  *pay -= price;
  *get += gain;
  TowerWriter::Json change{{PathOf(payType), *pay}};
  change[PathOf(gainType)] = *get;
  // Undoing reverses the difference instead of restoring old balances, so changes made in the
  // meantime survive. With 500 coins and a price of 200, 300 remain; if 50 are earned before the
  // write fails, the result is 550. The gained side stops at 0 in case some of it was already
  // spent.
  auto undo = [this, payType, price, gainType, gain, done = std::move(done)](bool ok) {
    if (!ok) {
      *Field(payType) += price;
      *Field(gainType) = std::max(0, *Field(gainType) - gain);
    }
    if (done) done(ok);
  };
  // Without a writer the exchange stands in memory and `done` hears true.
  if (TowerWriter* writer = WriterOf(context))
    writer->CommitChecked(std::move(change), std::move(undo));
  else
    undo(true);
  return true;
}

void C_AssetData::UpdateCreatingHeartNow(bool creating, Callback callback, bool isSave) {
  creatingHeartNow = creating;
  TowerWriter::To(WriterOf(context), TowerWriter::Json{{VarList::BackendDBCreatingHeartNowPath(), creating}}, std::move(callback), isSave);
}

// Stores a moment, not a duration: 900 seconds asked at 10:00 is kept as 10:15. The
// creatingHeartNow flag is left to the caller.
void C_AssetData::UpdateCreateHeartCompleteTime(float remainSeconds, Callback callback, bool isSave) {
  createHeartCompleteTime.UpdateLastUpdateTime(WriterOf(context),
                                               VarList::BackendDBCreateHeartCompleteTimePath(),
                                               TowerDate::Now().AddSeconds(remainSeconds), std::move(callback), isSave);
}

void C_AssetData::UpdateFreeHeartRemainCount(int remainFreeHeartToday, Callback callback, bool isSave) {
  freeHeartRemainCount = remainFreeHeartToday;
  TowerWriter::To(WriterOf(context), TowerWriter::Json{{VarList::BackendDBFreeHeartRemainCountPath(), remainFreeHeartToday}},
                  std::move(callback), isSave);
}

void C_AssetData::UpdateFreeHeartLastUpdate(Callback callback, bool isSave) {
  freeHeartLastUpdateTime.UpdateLastUpdateTime(WriterOf(context),
                                               VarList::BackendDBFreeHeartLastUpdatePath(), std::move(callback), isSave);
}

}  // namespace brisora
