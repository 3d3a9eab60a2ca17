#pragma once
// The quest mode's scene "QuestGame": it counts the quest game for attribution, plays the in-game
// music, fades in, runs the game in game time, draws the board, the focused-group count, the quest
// panel and the quest alarm, takes the player's taps, opens "QuestClear" or "GameOver" as the flow
// asks, and fades back to the app's lobby.

#include <functional>
#include <memory>
#include <string_view>

#include "minigames/blocks/view/GroupPanelView.h"
#include "minigames/questgame/QuestGame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class BlockBoardView;
class SceneFade;

class QuestGameScreen : public platform::Behaviour<QuestGameScreen> {
 public:
  uint64_t seed = 0;  // scene; 0 draws one
  float aspect = 0.5625f;
  std::vector<QuestProbability> questProbability;  // scene: the quests offered and their weights
  std::function<void(std::string_view)> moveScene;
  platform::Weak<BlockBoardView> view;
  platform::Weak<SceneFade> fade;
  platform::Weak<platform::ui::Label> focusingBlockCountText, questText, questAlarmText, bannerText;
  platform::Weak<platform::GameObject> focusingBlockCountPanel, questPanel, questAlarmPanel;
  platform::Weak<platform::ui::Image> focusingBlockIconImage;

  QuestGame& Game() { return *game_; }
  // Fades to black, then the app's lobby.
  void ClickGoLobby();
  // The tower's last-login watcher: the account was signed in elsewhere.
  void LastLoginChangeSuccessCallback();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void DrawHud();

  std::unique_ptr<QuestGame> game_;
  std::string drawnQuest_, drawnAlarm_;
  GroupPanelView groupView_;
  bool drawnQuestShown_ = false, drawnAlarmShown_ = false;
  MainGameShowType drawnBanner_ = MainGameShowType::Clear;
};

}  // namespace brisora
