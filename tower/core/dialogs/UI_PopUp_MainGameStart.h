#pragma once
// "MainGameStart": what the player brings into a main game (the best score and a tenth of it as
// bonus; on the skill page the furniture's score bonus per colour and its extra starting items)
// and the start button. The parts grow in one after the other on every opening. A start press
// takes one heart and, once the record has it, plays the start show (a heart flies to the button,
// the screen closes in, the button pops and vanishes) and starts the game; while that change is
// pending, further presses do nothing, so a double press spends one heart. Without a heart the
// press opens "BuyHeart". The currency bar takes no presses from an accepted start on; it takes
// them again when the dialog closes without starting.

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/widgets/UI_ControlScaleOnClick.h"

namespace brisora {

class UI_PopUp_MainGameStart : public UI_PopUp {
 public:
  static constexpr const char* kId = "MainGameStart";
  static constexpr const char* kBuyHeartId = "BuyHeart";  // UI_PopUp_BuyHeart
  static constexpr float kPageSeconds = 0.2f, kPageFadeSeconds = 0.1f;

  std::function<void()> startGame;  // set by the scene: loads the game
  platform::Weak<UI_ControlScaleOnClick> startFeedback;  // off once a start is accepted
  // The bonus labels: by colour (red, blue, yellow, green, purple, all) and by item.
  std::vector<platform::Weak<platform::ui::Label>> blockBonusTexts, itemCountTexts;
  platform::Weak<platform::ui::Label> highScoreValueText, highScoreBonusValueText;
  platform::Weak<platform::GameObject> heartObject, heartObjectFirstPos, heartObjectMovePos, changeSceneImage;
  platform::Weak<platform::GameObject> startButtonTrans, startContent, skillContent, skillButton, backButton;
  platform::Weak<platform::GameObject> contentLeftPos, contentRightPos, contentCenterPos;
  std::vector<platform::Weak<platform::ui::Graphic>> startContentGraphics, skillContentGraphics;
  bool isStarting = false;  // the heart is on its way
  bool isStarted = false;   // the heart is spent: the start show runs

  static UI_PopUp_MainGameStart* Build(platform::GameObject* canvas);

  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  void OnDisable() override;
  void ClickStart();
  void ControlActiveSkillPanel(bool isActive);

 private:
  void ShowBonuses();
  void ResetShow();
  platform::Routine StartShow();
};

}  // namespace brisora
