#pragma once
// "BuyHeart": the heart offer (its gem price and today's free hearts for advertisements, as
// "left/5"). Both purchase buttons stay hidden and take no press; buying hearts is not offered.

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_BuyHeart : public UI_PopUp {
 public:
  static constexpr const char* kId = "BuyHeart";
  platform::Weak<platform::ui::Label> buyHeartToGemPriceText, buyHeartToAdsRemainCountText;
  platform::Weak<platform::ui::Button> adsButton, buyButton;

  static UI_PopUp_BuyHeart* Build(platform::GameObject* canvas);
  void OpenPopUp(const SendData& sendData) override;
  void UpdateAdsButton();
};

}  // namespace brisora
