#pragma once
// The stage mode's scene: it starts the game once the tower record is loaded (its tower and
// furniture give the moves and bonuses, its stored best is the one to beat), runs it in game time,
// draws the board and the display, takes the player's taps and items, opens "GameResult" when the
// game ends, and fades back to the app's lobby.

#include <array>
#include <memory>
#include <string_view>
#include <functional>
#include <vector>

#include "minigames/blocks/view/GroupPanelView.h"
#include "minigames/stage/StageGame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class BlockBoardView;
class SceneFade;

class StageGameScreen : public platform::Behaviour<StageGameScreen> {
 public:
  static constexpr float kGaugeWidth = 700;

  uint64_t seed = 0;        // scene; 0 draws one
  bool keepOnGoing = true;  // scene: the unfinished game is kept and resumed
  float aspect = 0.5625f;
  std::function<void(std::string_view)> moveScene;
  platform::Weak<BlockBoardView> view;
  platform::Weak<SceneFade> fade;
  platform::Weak<platform::ui::Label> totalScoreText, topScoreText, stageText, targetScoreText, remainPopCountText;
  platform::Weak<platform::ui::Label> groupText, bannerText, stageAlarmText, targetScoreAlarmText, itemDescriptionText;
  platform::Weak<platform::GameObject> groupPanel, targetScoreKey, tutorialBubble1, tutorialBubble2, colorPanel;
  platform::Weak<platform::GameObject> itemDescriptionPanel;
  platform::Weak<platform::ui::Image> groupIcon, balloonImage, topScoreBackImage;
  platform::Weak<platform::ui::RectTransform> targetScoreGauge, balloon;
  std::vector<platform::Weak<platform::ui::Label>> itemCountTexts;   // by item value
  std::vector<platform::Weak<platform::ui::Image>> itemButtonImages;  // by item value
  std::vector<platform::Weak<platform::GameObject>> colorButtons;     // by colour value

  StageGame& Game() { return *game_; }
  bool Started() const { return started_; }

  void TapCell(BlockCell cell);
  void ClickItem(ItemType item);
  void ClickChangeColor(int color);
  // Fades to black, then the app's lobby.
  void ClickGoLobby();
  // The tower's last-login watcher: the account was signed in elsewhere.
  void LastLoginChangeSuccessCallback();
  // The item description's close button: the chosen item is put back.
  void ClickCloseItemDescriptionPanel();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool TryStart();
  void OpenResult(const BlockGameResult& result);
  void DrawHud();
  void DrawPanels();

  std::unique_ptr<StageGame> game_;
  bool started_ = false;
  int drawnScore_ = -1, drawnStage_ = -1, drawnTarget_ = -1, drawnMoves_ = -1;
  std::array<int, 5> drawnCounts_ = {-1, -1, -1, -1, -1};
  GroupPanelView groupView_;
  MainGameShowType drawnBanner_ = MainGameShowType::Clear;
  ItemType drawnItem_ = ItemType::Refill;
  bool drawnStageAlarm_ = false, drawnTargetAlarm_ = false, drawnKey_ = true, drawnColors_ = false;
  bool drawnBubble1_ = false, drawnBubble2_ = false;
};

}  // namespace brisora
