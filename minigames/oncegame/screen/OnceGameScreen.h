#pragma once
// The single-board scene's game and its display: it runs the game in game time, has the board's
// view draw the blocks, the focus, the pop bursts and the camera's shake, and keeps the display: the score counting up to the total in 0.5 s, the best
// score, the group panel "x n = points", the banner, the item counts, the colour panel beside the
// touched block. Items travel on the tower bus: a chosen item (USE_ITEM) and a chosen colour
// (USE_CHANGE_COLOR) reach the board from there, and an applied item goes back on it (USE_ITEM
// None, then REDUCE_ITEM_COUNT) for its button to count down. When the game ends it opens the
// result screen with the game's score.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigames/blocks/view/GroupPanelView.h"
#include "minigames/oncegame/OnceGame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

class BlockBoardView;
class MiniGameClearUI;

class OnceGameScreen : public platform::Behaviour<OnceGameScreen> {
 public:

  uint64_t seed = 0;        // scene; 0 draws one
  bool keepOnGoing = true;  // scene: an unfinished game is kept and resumed
  float aspect = 0.5625f;   // scene: the screen's width / height
  platform::Weak<BlockBoardView> view;
  platform::Weak<platform::ui::Label> scoreText, topScoreText, groupText, bannerText;
  platform::Weak<platform::GameObject> groupPanel, colorPanel;
  platform::Weak<platform::ui::Image> groupIcon;
  std::vector<platform::Weak<platform::GameObject>> colorButtons;  // by colour value 0 to 4
  platform::Weak<MiniGameClearUI> result;

  OnceGame& Game() { return *game_; }
  int ShownScore() const { return nowShowTotalScore_; }
  static platform::Color BlockColor(BlockType type);
  // The score as the label writes it ("1,200,000").
  static std::string ScoreText(int score);

  // The player's input, from the scene's buttons.
  void TapCell(BlockCell cell);
  void ClickChangeColor(int color);
  // Where the tutorial's block of `tutorialIndex` is drawn (a world point of the board's canvas).
  platform::Vector3 GetBlockTrans(int tutorialIndex) const;
  // The flow's item counts go to the item buttons (INIT_ITEM_COUNT).
  void PostItemCounts();
  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);
  // The tower's last-login watcher: the account was signed in elsewhere.
  void LastLoginChangeSuccessCallback();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void CountScore(float dt);
  void DrawHud();
  void OpenColorPanel(bool open, BlockCell cell, BlockType focus);

  std::unique_ptr<OnceGame> game_;
  int nowShowTotalScore_ = 0, countFrom_ = 0, countTo_ = 0;
  float countAge_ = 0;
  bool resultShown_ = false;
  int drawnScore_ = -1;
  GroupPanelView groupView_;
  MainGameShowType drawnBanner_ = MainGameShowType::Clear;
  bool colorsOpen_ = false;
  bool listening_ = false;
};

}  // namespace brisora
