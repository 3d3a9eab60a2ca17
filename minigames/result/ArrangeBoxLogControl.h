#pragma once
// A game scene's play-time log: counts the seconds of game time played, adds the whole minutes to
// the device's total ("miniGamePlayTime" + the log name) when the game ends, and logs the result's
// "reward_minigame" event.

#include <string>

#include "minigames/kit/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class ArrangeBoxLogControl : public platform::Behaviour<ArrangeBoxLogControl> {
 public:
  static constexpr const char* MINIGAME_PLAY_TIME_KEY = "miniGamePlayTime";

  MiniGameType miniGameType = MiniGameType::THREE_SORT;  // scene

  float PlayTime() const { return playTime; }
  const std::string& MiniGameName() const { return miniGameName; }
  static int AccumulatedMinutes(MiniGameType type);

  void EndGame();
  void RewardMiniGame(int getCoin, int getCrystal, int getTicket, int rewardMultiple, int currentScore, int bestScore);

  void Start() override;

 private:
  platform::Routine PlayTimeCheckRoutine();

  std::string miniGameName;
  float playTime = 0;
  bool ended_ = false;
  platform::RoutineHandle routine_;
};

}  // namespace brisora
