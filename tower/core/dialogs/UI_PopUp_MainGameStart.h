#pragma once
// "MainGameStart": the hearts the player holds and the start button. A start press takes one
// heart and starts the game once the record has it; while that change is pending, further presses
// do nothing, so a double press spends one heart. Without a heart the press opens "BuyHeart".

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/widgets/UI_ControlScaleOnClick.h"

namespace brisora {

class UI_PopUp_MainGameStart : public UI_PopUp {
 public:
  static constexpr const char* kId = "MainGameStart";
  static constexpr const char* kBuyHeartId = "BuyHeart";  // UI_PopUp_BuyHeart

  std::function<void()> startGame;  // set by the scene: loads the game
  platform::Weak<platform::ui::Label> heartText;
  platform::Weak<UI_ControlScaleOnClick> startFeedback;  // off once a start is accepted
  bool isStarting = false;

  static UI_PopUp_MainGameStart* Build(platform::GameObject* canvas);

  void OpenPopUp(const SendData& sendData) override;
  void ClickStart();

 private:
  void ShowHearts();
};

}  // namespace brisora
