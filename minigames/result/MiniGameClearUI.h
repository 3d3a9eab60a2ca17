#pragma once
// The result screen both mini-games end in: it counts the score up, keeps the game's best score,
// pays coins and crystals by the game's reward table, offers the advertisement multiplier, raises
// the finished-mini-game quest event and leads back to the list. All of it runs in game time;
// the rewards are paid once, before the buttons show.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/result/MiniGameRewardCounter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class ArrangeBoxLogControl;
class CharacterTAnim;
class MiniGameBestScore;
class MiniGameRewardAds;
class NumberText;

class MiniGameClearUI : public platform::Behaviour<MiniGameClearUI> {
 public:
  using MoveScene = std::function<void(std::string_view)>;

  platform::Weak<platform::ui::RectTransform> scoreTitleImage;  // scene
  std::vector<platform::Weak<platform::GameObject>> buttons;    // scene; hidden until the end
  platform::Weak<NumberText> scoreText, coinText, crystalText;  // scene
  platform::Weak<platform::GameObject> coinImage, crystalImage;  // scene
  platform::Weak<MiniGameBestScore> miniGameBestScore;          // scene
  platform::Weak<MiniGameRewardAds> miniGameRewardAds;          // scene
  platform::Weak<ArrangeBoxLogControl> arrangeBoxLogControl;    // scene, may be absent
  std::string miniGameName;                                     // scene: "cat_match3" or "Plumrise"
  MoveScene moveScene;                                          // scene
  platform::Weak<CharacterTAnim> character;                     // scene, may be absent: the avatar cheers

  // The best-score name of the screen's game.
  std::string_view BestScoreName() const;
  int Score() const { return score; }
  MiniGameRewardCounter* RewardCounter() const { return miniGameRewardCounter.get(); }
  bool Finished() const { return finished_; }

  void SetScore(int _score);
  void ToLobby();
  void ApplyLog();
  void ActiveButton();
  void DisableButton();

  void Start() override;

 private:
  platform::Routine SetScoreText();
  platform::Routine CountUp(float seconds, int coin, int crystal);
  void Grow(platform::GameObject* go, bool width);
  void PlayAvatar(int index);

  std::unique_ptr<MiniGameRewardCounter> miniGameRewardCounter;
  int score = 0;
  bool finished_ = false;
  bool leaving_ = false;
  platform::RoutineHandle sequence_;
};

}  // namespace brisora
