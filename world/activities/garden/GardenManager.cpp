/*
 * Runs the garden's beds and its gift draw. Start-up links and starts the beds, builds running
 * sums of the reward rates and launches a loop that asks for server time and passes it to the
 * beds. A gift is drawn against those sums, credited to the user and logged, so the sums must be
 * built before the first draw.
 */
#include "world/activities/garden/GardenManager.h"

#include "app/analytics/AnalyticsManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/GetItemUI.h"
#include "avatar/items/ItemInventory.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/WorldGameDB.h"
#include "platform/core/Random.h"
#include "world/activities/core/CurrencyFlight.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/garden/GardenFlower.h"

namespace brisora {

namespace {
const GardenFlowerInfoData kNoSettings;
}  // namespace

// A directly set info wins over the store's settings. The empty constant stands in when neither
// exists, so callers always get a valid reference and simply see no reward rows.
const GardenFlowerInfoData& GardenManager::Info() const {
  if (info) return *info;
  const BackendManager* backend = BackendManager::Instance();
  const WorldGameDB* store = backend && backend->databaseMgr ? backend->databaseMgr->worldGameDB.get() : nullptr;
  return store ? store->gFlowerInfoData() : kNoSettings;
}

void GardenManager::AttachToHub(WorldFunctionManager& hub) { hub.gardenMgr = this; }

void GardenManager::InitGardon() {
  for (size_t i = 0; i < gardenFlowers.size(); ++i) {
    if (GardenFlower* f = gardenFlowers[i].get()) {
      // The bed gets its manager before InitFlower so that the link is already there while it
      // starts.
      f->gardenMgr = this;
      f->InitFlower(static_cast<int>(i));
    }
  }
  rewardTotalRate = 0;
  // The list starts with 0 and so holds one entry more than there are rows: rates 10, 30 and 60
  // give 0, 10, 40, 100 and a total of 100.
  rewardTotalRateList.assign(1, 0.0f);
  for (const GardenFlowerRewardInfo& row : Info().rewardInfos) {
    rewardTotalRate += row.rate;
    rewardTotalRateList.push_back(rewardTotalRate);
  }
  StartCoroutine(GrowthLoop());
}

platform::Routine GardenManager::GrowthLoop() {
  for (;;) {
    // The wait comes first, so the first check falls one interval after start-up.
    co_await platform::WaitForSeconds(kCheckSeconds);
    RequestTime(this, [this](DateTime now) { CheckAll(now); });
  }
}

void GardenManager::CheckAll(DateTime now) {
  for (auto& f : gardenFlowers)
    if (GardenFlower* flower = f.get()) flower->CheckGlowUpFlower(now);
}

void GardenManager::RequestTime(platform::Owner owner, std::function<void(DateTime)> fn) {
  // Without a TimeManager the request is dropped and fn is not called.
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(std::move(owner), std::move(fn));
}

int GardenManager::PickReward(float x) const {
  const int rows = static_cast<int>(rewardTotalRateList.size()) - 1;
  // The leading 0 is not a row, so a list holding just that entry means there is nothing to draw.
  if (rows <= 0) return -1;
  for (int i = 0; i < rows; ++i)
    if (rewardTotalRateList[i] <= x && x < rewardTotalRateList[i + 1]) return i;
  // A draw equal to the total, 100 in that case, fits no half-open range and falls to the last
  // row.
  return rows - 1;
}

int GardenManager::GetGardenFlowerReward() const { return PickReward(platform::Random::Range(0.0f, rewardTotalRate)); }

void GardenManager::ShowItem(int code) {
  const ItemData* item = ItemDataContainer::GetItemData(code);
  GetItemUI* popup = app().FindObjectOfType<GetItemUI>(true);
  if (item && popup) popup->Open(*item);
}

void GardenManager::GiveGift(const GardenFlower& flower) {
  const int i = GetGardenFlowerReward();
  const auto& rows = Info().rewardInfos;
  User* user = User::Instance();
  // The index comes from sums made at start-up while the rows are read now, so it is checked
  // against the present row count. Nothing is given or logged without a user.
  if (i < 0 || i >= static_cast<int>(rows.size()) || !user) return;
  const GardenFlowerRewardInfo& row = rows[i];
  std::vector<AnalyticsParameter> params{AnalyticsParameter::Int("idx", flower.gFData.idx)};
  // The stored rows spell the crystal gift "cristal"; the seeded ones "crystal".
  const bool crystal = row.type == "cristal" || row.type == "crystal";
  if (crystal || row.type == "coin") {
    const int a = platform::Random::Range(row.min_v, row.max_v);
    if (crystal) user->AddCrystal(a);
    else user->AddCoin(a);
    // Coins are passed as a count in units of 20 by integer division: 250 coins give 12, while the
    // user is still credited the full 250 above.
    CurrencyFlight::Fly(crystal, crystal ? a : a / 20, crystal ? 1 : 20, flower.Position());
    params.push_back(AnalyticsParameter::Int(crystal ? "get_crystal" : "get_coin", a));
  } else if (row.type == "item") {
    if (user->itemInventory) user->itemInventory->GetItem(row.v, 1, true);
    ShowItem(row.v);
    params.push_back(AnalyticsParameter::Int("get_item", row.v));
  }
  // The balances go in right after idx and ahead of the gift entry. They are read after the gift
  // has been handed over. A row of another type still logs idx and the balances.
  params.insert(params.begin() + 1, {AnalyticsParameter::Int("own_crystal", user->userData.crystal),
                                     AnalyticsParameter::Int("own_coin", user->userData.coin),
                                     AnalyticsParameter::Int("own_heart", user->GetTotalHeartCount(false))});
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->EventLog("garden_get_gift", params);
}

}  // namespace brisora
