#include "world/activities/findobject/FindObjectReward.h"

#include <charconv>

#include "app/analytics/AnalyticsManager.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/core/CurrencyFlight.h"

namespace brisora {

std::optional<int> FindObjectReward::Coins(const FindTheHiddenData& data) {
  if (data.rType != "coin") return std::nullopt;
  const std::string& text = data.rValue;
  int amount = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (ec != std::errc() || end != text.data() + text.size() || amount <= 0) return std::nullopt;
  return amount;
}

void FindObjectReward::Pay(const FindTheHiddenData& data, const std::string& objectId, platform::Vector2 from) {
  QuestEvents::CallQuestEvent(QuestGoalType::FIND_THE_HIDDEN, 1);
  User* user = User::Instance();
  const std::optional<int> coins = Coins(data);
  if (!user || !coins) return;
  user->AddCoin(*coins);
  CurrencyFlight::Fly(false, *coins / kCoinIcon, kCoinIcon, from);
  Log(objectId);
}

void FindObjectReward::Log(const std::string& objectId) {
  User* user = User::Instance();
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (!user || !analytics) return;
  int hearts = 0;
  const auto& slots = user->userData.slotsData;
  const int slot = user->characterSlots ? user->characterSlots->SelectSlot() : 0;
  if (slot >= 0 && static_cast<size_t>(slot) < slots.size()) hearts = slots[static_cast<size_t>(slot)].heartCount;
  const AnalyticsParameter params[] = {AnalyticsParameter::Text("object_id", objectId),
                                       AnalyticsParameter::Int("user_crystal", user->userData.crystal),
                                       AnalyticsParameter::Int("user_coin", user->userData.coin),
                                       AnalyticsParameter::Int("user_heart", hearts),
                                       AnalyticsParameter::Int("get_crystal", 0),
                                       AnalyticsParameter::Int("get_coin", kLoggedCoin),
                                       AnalyticsParameter::Int("get_heart", 0)};
  analytics->EventLog("reward_minigame1", params);
}

}  // namespace brisora
