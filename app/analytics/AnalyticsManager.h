#pragma once
// The app's event logger. Every event but "analytics_init" passes through one of the three
// EventLog forms, which drop it until Init has run and add the two default parameters
// (app_open_count, daily_open_count): after the caller's parameters in the list form, before
// them in the single-parameter forms. Init also starts the report of the player's currencies
// every 600 s; however often Init runs, one such report runs.
// The last component made is the instance.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/AnalyticsParameter.h"
#include "records/avatar/ItemData.h"
#include "records/lobby/QuestInfo.h"
#include "records/online/Scene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class AnalyticsManager : public platform::Behaviour<AnalyticsManager> {
 public:
  static constexpr float kCurrencyReportSeconds = 600;

  static AnalyticsManager* Instance();

  AnalyticsManager() = default;
  AnalyticsManager(const AnalyticsManager& o) : Behaviour<AnalyticsManager>(o) {}  // state starts afresh

  bool IsInit() const { return isInit_; }
  int sceneChangeCount() const { return sceneChangeCount_; }
  bool currencyRoutineRunning() const { return currencyRoutine_.running(); }

  void Init(std::string_view userId);

  void EventLog(std::string_view logEvent);
  void EventLog(std::string_view logEvent, std::string_view parmeterName, int parameter);
  void EventLog(std::string_view logEvent, std::string_view parmeterName, std::string_view parameter);
  void EventLog(std::string_view logEvent, std::span<const AnalyticsParameter> parameters);

  void LogSpendCrystalTry(int itemId, int discountCrystal, int discountCoin);
  void LogSpendCrystalSuccess(int itemId, int discountCrystal, int discountCoin);
  void LogSpendCoinTry(int itemId, int discountCrystal, int discountCoin);
  void LogSpendCoinSuccess(int itemId, int discountCrystal, int discountCoin);
  void EventResultGachaBox(int gachaBoxId, int gachaBoxCount, std::span<const ItemData> itemDatas);
  void EventResultRandomBox(int randomBoxId, std::span<const ItemData> itemDatas);
  void EventResultDailyDeal(int itemCode);
  void EventRewardQuest(const QuestInfo& questInfo);
  void ShowRewardAds(std::string_view adsType, std::optional<int> quest = std::nullopt,
                     std::optional<int> dailyDeal = std::nullopt, std::optional<int> customizeAds = std::nullopt,
                     std::optional<std::string> minigame = std::nullopt,
                     std::optional<int> reward_n_times = std::nullopt);
  void SceneChange(Scene scene);

  std::vector<AnalyticsParameter> GetDefaultParameters() const;
  platform::Routine CurrencyRoutine();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Send(std::string_view logEvent, const std::vector<AnalyticsParameter>& parameters);
  void LogSpend(std::string_view logEvent, int itemId, int discountCrystal, int discountCoin);
  static void AppendItems(std::vector<AnalyticsParameter>& out, std::span<const ItemData> itemDatas);

  bool isInit_ = false;
  int sceneChangeCount_ = 0;
  platform::RoutineHandle currencyRoutine_;
};

}  // namespace brisora
