/*
 * Times one game and reports its outcome. Start begins a routine that adds a second to playTime at
 * a time, EndGame stops it and adds the whole minutes to the stored total, and RewardMiniGame
 * sends the event with both figures. EndGame has to come before RewardMiniGame, or the accumulated
 * time sent lacks the game just played.
 */
#include "minigames/result/ArrangeBoxLogControl.h"

#include <array>

#include "app/analytics/AnalyticsManager.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "online/player/User.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

namespace {

using P = AnalyticsParameter;

// The total is stored per game, since the log name is part of the key.
std::string Key(MiniGameType type) {
  return std::string(ArrangeBoxLogControl::MINIGAME_PLAY_TIME_KEY) + std::string(MiniGameNames::LogName(type));
}

}  // namespace

int ArrangeBoxLogControl::AccumulatedMinutes(MiniGameType type) {
  return LocalDataLoader::Instance().GetLocalIntigerData(Key(type));
}

void ArrangeBoxLogControl::Start() {
  playTime = 0;
  miniGameName = std::string(MiniGameNames::LogName(miniGameType));
  routine_ = StartCoroutine(PlayTimeCheckRoutine());
}

platform::Routine ArrangeBoxLogControl::PlayTimeCheckRoutine() {
  const platform::WaitForSeconds second(1);
  while (true) {
    // The wait comes before the addition, so a second that was started but not finished is not
    // counted.
    co_await second;
    playTime += 1;
  }
}

void ArrangeBoxLogControl::EndGame() {
  // A second call would add the same minutes to the stored total again.
  if (ended_) return;
  ended_ = true;
  routine_.Stop();
  // The division drops the rest: 150 seconds add 2 minutes, 59 seconds add none, and the remainder
  // is not carried to the next game.
  const int minutes = static_cast<int>(playTime / 60);
  LocalDataLoader::Instance().SaveLocalData(Key(miniGameType), AccumulatedMinutes(miniGameType) + minutes);
}

void ArrangeBoxLogControl::RewardMiniGame(int getCoin, int getCrystal, int getTicket, int rewardMultiple,
                                          int currentScore, int bestScore) {
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  const User* user = User::Instance();
  // The event needs the player's balances, so without a user nothing is sent.
  if (!analytics || !user) return;
  const std::array<P, 12> params = {P::Text("minigame_name", miniGameName),
                                    P::Int("user_crystal", user->userData.crystal),
                                    P::Int("user_coin", user->userData.coin),
                                    P::Int("user_ticket", MiniLeftCounter::Count(miniGameType)),
                                    P::Int("get_coin", getCoin),
                                    P::Int("get_crystal", getCrystal),
                                    P::Int("get_ticket", getTicket),
                                    P::Int("reward_n_times", rewardMultiple),
                                    P::Int("current_score", currentScore),
                                    P::Int("best_score", bestScore),
                                    P::Double("playtime", playTime),
                                    P::Int("accumulated_playtime", AccumulatedMinutes(miniGameType))};
  analytics->EventLog("reward_minigame", params);
}

}  // namespace brisora
