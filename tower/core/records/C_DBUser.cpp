/*
 * Gathers the player's records into one user, fills them from a stored document or with fresh
 * values, and writes changes through one shared writer. Both NewUser and LoadUser begin with
 * InitUserData, which resets the parts, connects them to the shared context and subscribes to the
 * day change. Later updates set memory first and then commit their own path. Claims check their
 * conditions, then batch the progress mark with the payment so both go out together.
 */
#include "tower/core/records/C_DBUser.h"

#include <cstdio>
#include <optional>

#include "platform/core/Log.h"
#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerJson.h"

namespace brisora {

namespace {

// Takes the index before the value, the same order as SetNowProcess.
C_DBUser::Json AchievementEntry(int id, int index, int value) {
  return C_DBUser::Json{{"achievementId", id}, {"nowProcessValue", value}, {"nowProcessIndex", index}};
}

}  // namespace

C_DBUser::C_DBUser(TowerCatalog* catalog) : context_(std::make_unique<TowerRecordContext>()) {
  context_->catalog = catalog;
  context_->user = this;
  WireParts();
}

// The parts hold raw pointers into the context this user owns. It must run again whenever a part
// is replaced by a new object, since the new one does not carry the pointer.
void C_DBUser::WireParts() {
  TowerRecordContext* c = context_.get();
  assetData.context = c;
  addItemCount.context = c;
  inventory.context = c;
  dailyAchievementData.context = c;
  countryRewardData.context = c;
  dailyProductData.context = c;
  dailySaleData.context = c;
  alreadyCreatedGridData.context = c;
  towerData.writer = &c->writer;
}

std::string C_DBUser::DrawUserName() const {
  char digits[16];
  // Pads with zeros to eight digits, so a draw of 4217 gives "Qo00004217".
  std::snprintf(digits, sizeof digits, "%08d", context_->random.Range(0, 100'000'000));
  return std::string("Qo") + digits;
}

void C_DBUser::InitUserData() {
  UpdateLastLogin({}, false);
  isActiveVip = false;
  alreadyCreatedGridData.alreadyCreatedGrids.clear();
  // The new object has a null context until WireParts runs below.
  addItemCount = AddictionalInGameItemData();
  isCompletedTutorial = false;
  isCompletedFirstMission = false;
  dailyProductData.dailyProductType = DailyProductType::Package0;
  dailyProductData.Init();
  dailySaleData.Init();
  countryRewardData.Init();
  dailyAchievementData.Init();
  inventory.haveItemCount.clear();
  inventory.availableItemCount.clear();
  rankingChange = std::make_unique<C_RankingChagne>();
  assetData.Init();
  towerData.Init();
  topStage = topScore = gainedRewardScore = 0;
  WireParts();
  userName = DrawUserName();
  // Forgetting the clock makes WatchDays subscribe afresh; otherwise it would see the same clock
  // and return early.
  watchedClock_ = nullptr;
  dayChange_ = {};
  WatchDays();
}

// Returns whether a clock exists. It can be called repeatedly: an unchanged clock keeps its
// subscription, and a new one replaces the old, so a day change is not handled twice.
bool C_DBUser::WatchDays() {
  M_TimeManager* time = M_TimeManager::Instance();
  if (watchedClock_.get() == time) return time != nullptr;
  watchedClock_ = time;
  dayChange_ = time ? time->onChangeDay.Subscribe(time, [this] { OnChangeDay(); }) : platform::Subscription();
  return time != nullptr;
}

void C_DBUser::OnChangeDay() {
  // Joins the writes of all the daily renewals below.
  const TowerWriter::Batch batch(writer());
  assetData.UpdateFreeHeartRemainCount(VarList::freeHeartCountToday);
  assetData.UpdateFreeHeartLastUpdate();
  dailyProductData.UpdateDailyProductData();
  dailySaleData.UpdateDailySaleData(false);
  // The listeners' event hangs on the last renewal, so the free hearts, products and sales are
  // already renewed when it is raised.
  dailyAchievementData.UpdateDailyAchievementData(false, [this] { onChangeDayUpdateData.Invoke(); });
}

// LoadUser reads every one of these keys back by the same name, so a renamed key must change in
// both places.
C_DBUser::Json C_DBUser::ToDocument() const {
  return Json{{"isActiveVip", isActiveVip},
              {"isCompletedTutorial", isCompletedTutorial},
              {"isCompletedFirstMission", isCompletedFirstMission},
              {"name", userName},
              {"coin", assetData.nowCoin},
              {"gem", assetData.nowGem},
              {"heart", assetData.nowHeart},
              {"key", assetData.nowKey},
              {"dailySale", dailySaleData.ToJson()},
              {"dailyProduct", dailyProductData.ToJson()},
              {"freeHeartRemainCount", assetData.freeHeartRemainCount},
              {"freeHeartLastUpdate", assetData.freeHeartLastUpdateTime.lastUpdateTime},
              {"createHeartCompleteTime", assetData.createHeartCompleteTime.lastUpdateTime},
              {"creatingHeartNow", assetData.creatingHeartNow},
              {"bestScore", topScore},
              {"gainedRewardScore", gainedRewardScore},
              {"building", towerData.ToJson()},
              {"achievement", GetAchievementToJson()},
              {"gainedCountryRewardTime", countryRewardData.GetCountryRewardTimeString()},
              {"dailyAchievement", dailyAchievementData.ToJson()},
              {"addInGameItems", addItemCount.ToJson()},
              {"alreadyCreatedGrid", alreadyCreatedGridData.ToJson()},
              {"inventory", inventory.ToJson()}};
}

void C_DBUser::NewUser(Callback callback) {
  InitUserData();
  Json change = Json::object();
  const std::string base = VarList::BackendDBUidPath() + "/";
  // Kept in a local because items() refers to the document and does not own it; it has to outlive
  // the loop.
  const Json document = ToDocument();
  // Each member gets its own path, such as the uid path followed by "/coin", and all of them go in
  // a single commit.
  for (const auto& [key, value] : document.items()) change[base + key] = value;
  writer().Commit(std::move(change), std::move(callback), true);
}

void C_DBUser::LoadUser(const Json& doc) {
  // Fresh values come first because many reads below use the current value as the default for a
  // missing member.
  InitUserData();
  const TowerWriter::Batch batch(writer());  // what reading refreshes (an old day's lists) goes out together
  if (doc.contains("isActiveVip")) isActiveVip = TowerJson::Bool(doc, "isActiveVip");
  isCompletedTutorial = TowerJson::Bool(doc, "isCompletedTutorial");
  isCompletedFirstMission = TowerJson::Bool(doc, "isCompletedFirstMission");
  assetData.nowCoin = TowerJson::Int(doc, "coin", assetData.nowCoin);
  assetData.nowGem = TowerJson::Int(doc, "gem", assetData.nowGem);
  // Assigned directly, so loading hearts neither starts nor ends a regeneration; the stored timer
  // is read separately below.
  assetData.nowHeart = TowerJson::Int(doc, "heart", assetData.nowHeart);
  assetData.nowKey = TowerJson::Int(doc, "key", assetData.nowKey);
  assetData.SetCreateHeartData(TowerJson::Text(doc, "createHeartCompleteTime", assetData.createHeartCompleteTime.lastUpdateTime),
                               TowerJson::Bool(doc, "creatingHeartNow"));
  assetData.SetFreeHeartLastUpdate(TowerJson::Text(doc, "freeHeartLastUpdate"));
  assetData.freeHeartRemainCount = TowerJson::Int(doc, "freeHeartRemainCount", assetData.freeHeartRemainCount);
  if (const Json& p = TowerJson::Member(doc, "dailyProduct"); p.is_object()) dailyProductData.SetDailyProductData(p);
  if (const Json& s = TowerJson::Member(doc, "dailySale"); s.is_object()) dailySaleData.SetDailySaleData(s);
  addItemCount.SetAddictionalInGameItemData(TowerJson::Member(doc, "addInGameItems"));
  alreadyCreatedGridData.SetAlreadyCreatedGridData(TowerJson::Member(doc, "alreadyCreatedGrid"));
  SetUserName(TowerJson::Text(doc, "name", userName));
  topScore = TowerJson::Int(doc, "bestScore");
  gainedRewardScore = TowerJson::Int(doc, "gainedRewardScore");
  SetAchievement(TowerJson::Member(doc, "achievement"));
  dailyAchievementData.SetDailyAchievementData(TowerJson::Member(doc, "dailyAchievement"));
  countryRewardData.SetGainedCountryRewardTime(
      TowerJson::Text(doc, "gainedCountryRewardTime", countryRewardData.GetCountryRewardTimeString()));
  // The tower is replaced as a whole, which drops the writer set by WireParts, so it is set again
  // on the next line.
  towerData = TowerData(TowerJson::Member(doc, "building"));
  towerData.writer = &writer();
  // Comes after the tower because the inventory is built with the loaded tower data.
  inventory.SetInventory(TowerJson::Member(doc, "inventory"), towerData);
}

void C_DBUser::SetUserName(std::string name) {
  userName = std::move(name);
  platform::Log::Info("User name is " + userName);
}

// Progress is kept in the catalog's own achievement objects, not in this user, so without a
// catalog nothing is loaded.
void C_DBUser::SetAchievement(const Json& parsingData) {
  if (!parsingData.is_object() || !context_->catalog) return;
  for (const auto& [key, entry] : parsingData.items()) {
    C_AchievementData* a =
        context_->catalog->Achievement(static_cast<AchievementKind>(TowerJson::Int(entry, "achievementId", -1)));
    // Entries for which the catalog has no achievement are skipped.
    if (a) a->SetNowProcess(TowerJson::Int(entry, "nowProcessIndex"), TowerJson::Int(entry, "nowProcessValue"));
  }
}

C_DBUser::Json C_DBUser::GetAchievementToJson() const {
  Json doc = Json::object();
  if (!context_->catalog) return doc;
  // Covers every achievement of the catalog, including those without progress.
  for (const auto& [kind, a] : context_->catalog->achievementList) {
    const int id = static_cast<int>(kind);
    doc["a" + std::to_string(id)] = AchievementEntry(id, a.nowProcessIndex, a.nowProcessValue);
  }
  return doc;
}

void C_DBUser::UpdateLastLogin(Callback callback, bool isSave) {
  writer().Commit(Json{{VarList::BackendDBLastLoginPath(), TowerDate::Write(TowerDate::Now())}}, std::move(callback),
                  isSave);
}

void C_DBUser::UpdateIsCompletedFirstMission(Callback callback, bool isSave) {
  isCompletedFirstMission = true;
  writer().Commit(Json{{VarList::BackendDBIsCompletedFirstMissionPath(), true}}, std::move(callback), isSave);
}

// Giving a name also completes the tutorial, and both are written in one commit.
void C_DBUser::UpdateUserName(std::string name, Callback callback) {
  SetUserName(std::move(name));
  isCompletedTutorial = true;
  // Uses the member because `name` was moved from above.
  writer().Commit(Json{{VarList::BackendDBNamePath(), userName}, {VarList::BackendDBIsCompletedTutorialPath(), true}},
                  std::move(callback), true);
}

void C_DBUser::UpdateIsActiveVip(bool isActive, Callback callback, bool isSave) {
  isActiveVip = isActive;
  writer().Commit(Json{{VarList::BackendDBIsActiveVip(), isActive}}, std::move(callback), isSave);
}

void C_DBUser::UpdateTopScore(int score, Callback callback, bool isSave) {
  // An equal score is no improvement either: nothing is written, but the callback still runs.
  if (score <= topScore) {
    if (callback) callback();
    return;
  }
  topScore = score;
  writer().Commit(Json{{VarList::BackendDBestScorePath(), score}}, std::move(callback), isSave);
}

void C_DBUser::UpdateGainedRewardScore(int score, Callback callback, bool isSave) {
  gainedRewardScore = score;
  writer().Commit(Json{{VarList::BackendDBGainedRewardScorePath(), score}}, std::move(callback), isSave);
}

// Index and value are absolute, not steps to add. The entry is written even when the catalog has
// no such achievement to update in memory.
void C_DBUser::UpdateAchievement(AchievementKind kind, int targetProcessIndex, int targetProcessValue,
                                 Callback callback, bool isSave) {
  if (C_AchievementData* a = context_->catalog ? context_->catalog->Achievement(kind) : nullptr)
    a->SetNowProcess(targetProcessIndex, targetProcessValue);
  const int id = static_cast<int>(kind);
  writer().Commit(Json{{VarList::BackendDBAchievementPath() + "a" + std::to_string(id),
                        AchievementEntry(id, targetProcessIndex, targetProcessValue)}},
                  std::move(callback), isSave);
}

// Pays one step per call and keeps the progress value. With aims {10, 30} and a value of 35, the
// first call pays step 0 and moves to index 1; a second call can pay step 1 at once, and a third
// returns false.
bool C_DBUser::ClaimAchievementReward(AchievementKind kind, Callback callback) {
  C_AchievementData* a = context_->catalog ? context_->catalog->Achievement(kind) : nullptr;
  // The completeness test must come before the aim is compared, because a finished achievement
  // reports an aim of -1, which a value of 0 would pass.
  if (!a || a->IsComplete() || a->nowProcessValue < a->NowAimProcessValue() || a->NowRewardAmount() < 0) return false;
  // Read before UpdateAchievement, which moves the index in this same object and would make it the
  // next step's reward.
  const int amount = a->NowRewardAmount();
  const AssetType asset = a->rewardType == AchievementRewardType::Coin ? AssetType::Coin : AssetType::Gem;
  const TowerWriter::Batch batch(writer());
  UpdateAchievement(kind, a->nowProcessIndex + 1, a->nowProcessValue);
  assetData.UpdateAssetAmount(asset, amount, true, std::move(callback));
  return true;
}

// Rewards are taken in ascending order, none skipped. With targets 100, 200 and 500 and 100
// already taken, only 200 can be claimed, and only once topScore has reached 200.
bool C_DBUser::ClaimBestScoreReward(int targetScore, Callback callback) {
  if (!context_->catalog) return false;
  const auto& table = context_->catalog->achievementBestScoreList;
  // Finds the first target strictly above the last one taken, so a taken reward is not found
  // again.
  auto next = table.upper_bound(gainedRewardScore);
  if (next == table.end() || next->first != targetScore || targetScore > topScore) return false;
  const C_AchievementDataBestScore& reward = next->second;
  const TowerWriter::Batch batch(writer());
  UpdateGainedRewardScore(targetScore);
  // The callback goes to the payment, the last update of the claim, and only one case consumes it.
  switch (reward.rewardType) {
    case AchievementRewardType::Coin:
      assetData.UpdateAssetAmount(AssetType::Coin, reward.rewardAmount, true, std::move(callback));
      break;
    case AchievementRewardType::Gem:
      assetData.UpdateAssetAmount(AssetType::Gem, reward.rewardAmount, true, std::move(callback));
      break;
    case AchievementRewardType::Item:
      addItemCount.UpdateAddictionalCount(static_cast<ItemType>(reward.rewardItemId), std::move(callback));
      break;
  }
  return true;
}

// Returns false without running the callback when the amount is not above 0 or today's reward is
// taken.
bool C_DBUser::ClaimCountryReward(int amount, Callback callback) {
  if (amount <= 0 || countryRewardData.IsGainedRewardToday()) return false;
  const TowerWriter::Batch batch(writer());
  // The time is renewed before the coins are added, and the batch sends both together.
  countryRewardData.UpdateGainedCountryRewardTime();
  assetData.UpdateAssetAmount(AssetType::Coin, amount, true, std::move(callback));
  return true;
}

}  // namespace brisora
