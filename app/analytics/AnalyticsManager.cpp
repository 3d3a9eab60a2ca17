/*
 * Builds parameter lists for the app's events and hands them to the platform's analytics. The
 * event methods gather their values, from the arguments and where needed from the current player's
 * record, and call an EventLog form, which checks isInit_, adds the defaults and calls Send. Init
 * opens that gate and starts the coroutine that reports the currencies. Methods that need the
 * player's balances send nothing while there is no player.
 */
#include "app/analytics/AnalyticsManager.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "records/online/LocalDataLoader.h"
#include "records/online/PlayerRecord.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace brisora {

namespace {

using P = AnalyticsParameter;

// The signed-in player's record, or null (logged) while there is no player.
const UserData* PlayerData(std::string_view logEvent) {
  // The pointer leads into the current player's record, so callers use it at once and do not keep
  // it.
  if (const PlayerRecord* player = PlayerRecord::Current()) return &player->Data();
  platform::Log::Warning("analytics " + std::string(logEvent) + ": no player yet, not sent");
  return nullptr;
}

// A missing value stays in the list as a null text under its name, so the number and order of
// parameters do not change. A quest of 12 becomes the integer 12; no quest becomes a null text.
P OptionalInt(std::string name, const std::optional<int>& v) {
  return v ? P::Int(std::move(name), *v) : P::Text(std::move(name), std::nullopt);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
  return platform::App::CurrentSingleton<AnalyticsManager>();
}

void AnalyticsManager::Awake() {
  auto& services = app().services();
  // The earlier holder gives up its claim first, so that the newest component becomes the
  // instance.
  if (AnalyticsManager* previous = services.Singleton<AnalyticsManager>()) services.ReleaseSingleton(previous);
  services.ClaimSingleton(this);
}

void AnalyticsManager::OnDestroy() { app().services().ReleaseSingleton(this); }

// A repeated call sets the user id and sends analytics_init again, but leaves a running currency
// report alone.
void AnalyticsManager::Init(std::string_view userId) {
  auto& analytics = platform::analytics::Analytics::Of(app());
  analytics.SetUserId(userId);
  isInit_ = true;
  // Goes straight to the platform, past EventLog, so no default parameters are added.
  analytics.LogEvent("analytics_init");
  if (!currencyRoutine_.running()) currencyRoutine_ = StartCoroutine(CurrencyRoutine());
}

// Read afresh for each event, so a count that changes during the run shows up in the next event.
std::vector<AnalyticsParameter> AnalyticsManager::GetDefaultParameters() const {
  const LocalDataLoader& local = LocalDataLoader::Instance();
  return {P::Int("app_open_count", local.GetLocalIntigerData(LocalDataLoader::appOpenCount)),
          P::Int("daily_open_count", local.GetLocalIntigerData(LocalDataLoader::dailyOpenCount))};
}

// Does not look at isInit_; the EventLog forms must do so before they call it.
void AnalyticsManager::Send(std::string_view logEvent, const std::vector<AnalyticsParameter>& parameters) {
  platform::analytics::Analytics::Of(app()).LogEvent(logEvent, parameters);
}

void AnalyticsManager::EventLog(std::string_view logEvent) {
  if (!isInit_) return;
  Send(logEvent, GetDefaultParameters());
}

void AnalyticsManager::EventLog(std::string_view logEvent, std::string_view parmeterName, int parameter) {
  if (!isInit_) return;
  std::vector<P> all = GetDefaultParameters();
  all.push_back(P::Int(std::string(parmeterName), parameter));
  Send(logEvent, all);
}

void AnalyticsManager::EventLog(std::string_view logEvent, std::string_view parmeterName,
                                std::string_view parameter) {
  if (!isInit_) return;
  std::vector<P> all = GetDefaultParameters();
  all.push_back(P::Text(std::string(parmeterName), std::string(parameter)));
  Send(logEvent, all);
}

void AnalyticsManager::EventLog(std::string_view logEvent, std::span<const AnalyticsParameter> parameters) {
  if (!isInit_) return;
  // The caller's span is read-only, so it is copied before the defaults are added. The five
  // spending parameters become seven this way.
  std::vector<P> all(parameters.begin(), parameters.end());
  for (P& d : GetDefaultParameters()) all.push_back(std::move(d));
  Send(logEvent, all);
}

// The balances are those in the record at the moment of the call, so where the caller places the
// call decides whether they include the purchase.
void AnalyticsManager::LogSpend(std::string_view logEvent, int itemId, int discountCrystal, int discountCoin) {
  const UserData* u = PlayerData(logEvent);
  if (!u) return;
  const std::array<P, 5> params = {P::Int("buy_item_id", itemId), P::Int("user_crystal", u->crystal),
                                   P::Int("user_coin", u->coin), P::Int("discount_crystal", discountCrystal),
                                   P::Int("discount_coin", discountCoin)};
  EventLog(logEvent, params);
}

void AnalyticsManager::LogSpendCrystalTry(int itemId, int discountCrystal, int discountCoin) {
  LogSpend("spend_crystal_try", itemId, discountCrystal, discountCoin);
}

void AnalyticsManager::LogSpendCrystalSuccess(int itemId, int discountCrystal, int discountCoin) {
  LogSpend("spend_crystal_success", itemId, discountCrystal, discountCoin);
}

void AnalyticsManager::LogSpendCoinTry(int itemId, int discountCrystal, int discountCoin) {
  LogSpend("spend_coin_try", itemId, discountCrystal, discountCoin);
}

void AnalyticsManager::LogSpendCoinSuccess(int itemId, int discountCrystal, int discountCoin) {
  LogSpend("spend_coin_success", itemId, discountCrystal, discountCoin);
}

// Numbers the items from 1: codes 501 and 502 become item_1 = 501 and item_2 = 502. An empty span
// adds nothing.
void AnalyticsManager::AppendItems(std::vector<AnalyticsParameter>& out, std::span<const ItemData> itemDatas) {
  for (size_t i = 0; i < itemDatas.size(); ++i)
    out.push_back(P::Int("item_" + std::to_string(i + 1), itemDatas[i].itemCode));
}

void AnalyticsManager::EventResultGachaBox(int gachaBoxId, int gachaBoxCount, std::span<const ItemData> itemDatas) {
  std::vector<P> params = {P::Int("gachabox_id", gachaBoxId), P::Int("gachabox_count", gachaBoxCount)};
  AppendItems(params, itemDatas);
  EventLog("result_gachabox", params);
}

void AnalyticsManager::EventResultRandomBox(int randomBoxId, std::span<const ItemData> itemDatas) {
  std::vector<P> params = {P::Int("randombox_id", randomBoxId)};
  AppendItems(params, itemDatas);
  EventLog("result_randombox", params);
}

void AnalyticsManager::EventResultDailyDeal(int itemCode) { EventLog("result_dailydeal", "item_id", itemCode); }

// Reports the balances with the reward taken off, which is the state before the quest paid out if
// the record already holds the reward. With 120 crystals and a reward of 20 crystals it sends
// user_crystal 100 and get_crystal 20, and the coins go out unchanged with get_coin 0.
void AnalyticsManager::EventRewardQuest(const QuestInfo& questInfo) {
  const UserData* u = PlayerData("reward_quest");
  if (!u) return;
  const QuestRewardType reward = questInfo.QuestRewardType();
  // A reward that is neither crystal nor coin leaves both amounts at 0, so both balances are sent
  // as they are.
  const int64_t getCrystal = reward == QuestRewardType::CRYSTAL ? questInfo.questRewardValue : 0;
  const int64_t getCoin = reward == QuestRewardType::COIN ? questInfo.questRewardValue : 0;
  const std::array<P, 7> params = {P::Text("quest_type", Lower(questInfo.questType)),
                                   P::Int("main_index", questInfo.questMainIndex),
                                   P::Int("sub_index", questInfo.questSubIndex),
                                   P::Int("user_crystal", u->crystal - getCrystal),
                                   P::Int("user_coin", u->coin - getCoin),
                                   P::Int("get_crystal", getCrystal),
                                   P::Int("get_coin", getCoin)};
  EventLog("reward_quest", params);
}

void AnalyticsManager::ShowRewardAds(std::string_view adsType, std::optional<int> quest, std::optional<int> dailyDeal,
                                     std::optional<int> customizeAds, std::optional<std::string> minigame,
                                     std::optional<int> reward_n_times) {
  const std::array<P, 6> params = {P::Text("ads_type", std::string(adsType)), OptionalInt("quest", quest),
                                   OptionalInt("daily_deal", dailyDeal), OptionalInt("customize_ads", customizeAds),
                                   P::Text("minigame", std::move(minigame)),
                                   OptionalInt("reward_n_times", reward_n_times)};
  EventLog("show_reward_ads", params);
}

void AnalyticsManager::SceneChange(Scene scene) {
  const std::array<P, 2> params = {P::Text("scene", SceneName(scene)), P::Int("sequence", sceneChangeCount_)};
  // Counts from 0 and goes up even when EventLog drops the event. After two changes before Init,
  // the first one sent carries sequence 2.
  ++sceneChangeCount_;
  EventLog("scene_change", params);
}

platform::Routine AnalyticsManager::CurrencyRoutine() {
  const platform::WaitForSeconds wait(kCurrencyReportSeconds);
  std::array<P, 2> params = {P::Int("crystal", 0), P::Int("coin", 0)};
  while (true) {
    // Waiting at the top of the loop puts the first report 600 s after the start, and makes the
    // continue below wait a full period instead of spinning.
    co_await wait;
    // Fetched again after each wait, because the current player may have changed or gone in the
    // meantime.
    const UserData* u = PlayerData("state_cycle");
    if (!u) continue;
    // Only the values are replaced; the two parameter names set before the loop are reused for
    // each report.
    params[0].value = int64_t{u->crystal};
    params[1].value = int64_t{u->coin};
    EventLog("state_cycle", params);
  }
}

}  // namespace brisora
