#pragma once
// The tower game's player record: name, tutorial flags, currencies with the heart timer, extra
// in-game items, furniture, achievements, the daily lists, the tower, best score and rewards.
// Its stored side is the player document (VarList paths, under the signed-in player's id).
// An Update operation applies to this record in memory, then to the stored document (when a store
// is set and `isSave`), then runs its callback once the store answered (a later frame; at once when
// nothing is written). The Claim operations test that a reward is due, and store the reward and the
// mark that it was taken in one write, so a claim is taken once, also across a restart.
// Not copyable: its parts keep a pointer to the shared context.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "tower/core/managers/M_TimeManager.h"
#include "platform/data/Json.h"
#include "tower/core/records/AddictionalInGameItemData.h"
#include "tower/core/records/C_AlreadyCreatedGridData.h"
#include "tower/core/records/C_AssetData.h"
#include "tower/core/records/C_CountryRewardData.h"
#include "tower/core/records/C_DailyAchievementData.h"
#include "tower/core/records/C_Inventory.h"
#include "tower/core/records/C_OnGoingGame.h"
#include "tower/core/records/C_OnGoingOnceGame.h"
#include "tower/core/records/C_RankingChagne.h"
#include "tower/core/records/DailyProductData.h"
#include "tower/core/records/DailySaleData.h"
#include "tower/core/records/TowerData.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

class TowerCatalog;
class TowerDocumentStore;

class C_DBUser {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  std::string userName;
  bool isCompletedTutorial = false;
  bool isCompletedFirstMission = false;
  C_AssetData assetData;
  AddictionalInGameItemData addItemCount;
  C_OnGoingGame onGoingGameData;
  C_OnGoingOnceGame onGoingOnceGameData;
  std::unique_ptr<C_RankingChagne> rankingChange;  // made by InitUserData (it reads stored settings)
  C_Inventory inventory;
  C_DailyAchievementData dailyAchievementData;
  C_CountryRewardData countryRewardData;
  TowerData towerData;
  DailyProductData dailyProductData;
  DailySaleData dailySaleData;
  int topScore = 0;
  int topStage = 0;
  int gainedRewardScore = 0;
  bool isActiveVip = false;
  C_AlreadyCreatedGridData alreadyCreatedGridData;
  platform::Event<> onChangeDayUpdateData;

  explicit C_DBUser(TowerCatalog* catalog = nullptr);
  C_DBUser(const C_DBUser&) = delete;
  C_DBUser& operator=(const C_DBUser&) = delete;

  TowerRecordContext& context() { return *context_; }
  TowerWriter& writer() { return context_->writer; }
  void set_store(TowerDocumentStore* store) { context_->writer.set_store(store); }
  // Commits made while the returned scope lives go out as one write.
  [[nodiscard]] TowerWriter::Batch OneWrite() { return TowerWriter::Batch(context_->writer); }

  // A fresh record (in memory only).
  void InitUserData();
  // A fresh record, written whole; `callback` once it is stored.
  void NewUser(Callback callback = {});
  // A fresh record filled from the stored document.
  void LoadUser(const Json& userData);
  // The whole stored document of this record.
  Json ToDocument() const;
  // Follows the current tower clock's change of day (again after the clock was replaced); true
  // while a clock is followed.
  bool WatchDays();

  void SetUserName(std::string name);
  void SetIsActiveVip(bool isActive) { isActiveVip = isActive; }
  void SetTopScore(int score) { topScore = score; }
  void SetGainedRewardScore(int score) { gainedRewardScore = score; }
  void SetAchievement(const Json& parsingData);
  Json GetAchievementToJson() const;

  void UpdateLastLogin(Callback callback = {}, bool isSave = true);
  void UpdateIsCompletedFirstMission(Callback callback = {}, bool isSave = true);
  void UpdateUserName(std::string name, Callback callback = {});
  void UpdateIsActiveVip(bool isActive, Callback callback = {}, bool isSave = true);
  void UpdateTopScore(int score, Callback callback = {}, bool isSave = true);
  void UpdateGainedRewardScore(int score, Callback callback = {}, bool isSave = true);
  void UpdateAchievement(AchievementKind kind, int targetProcessIndex, int targetProcessValue, Callback callback = {},
                         bool isSave = true);

  // The current step's reward of a reached achievement (coins for a Coin reward, gems otherwise).
  bool ClaimAchievementReward(AchievementKind kind, Callback callback = {});
  // The best-score reward of `targetScore`: only the lowest open target, once the best score reaches it.
  bool ClaimBestScoreReward(int targetScore, Callback callback = {});
  // Today's country reward of `amount` coins (nothing when the amount is not known, 0).
  bool ClaimCountryReward(int amount, Callback callback = {});

 private:
  void WireParts();
  void OnChangeDay();
  std::string DrawUserName() const;

  std::unique_ptr<TowerRecordContext> context_;
  platform::Subscription dayChange_;
  platform::Weak<M_TimeManager> watchedClock_;
};

}  // namespace brisora
