#pragma once
// The tutorial's buy step: shows the price of the store's tutorial entry (a frame after it shows)
// and buys one piece of the tutorial kind for it. The balance is tested where it pays: short, the
// tutorial lets the screen through for "Assetless" and offers its skip button. Once the payment is
// stored: the currency is announced, the store entry refreshed, the tutorial goes on and the bus
// hears that the kind was bought (BUY_FURNITURE).

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/building/store/UI_PopUp_Furniture.h"
#include "tower/building/tutorial/UI_TutorialCanvas.h"
#include "tower/building/tutorial/UI_TutorialStep.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class UI_TutorialBuyItemPanel : public platform::Behaviour<UI_TutorialBuyItemPanel> {
 public:
  platform::Weak<UI_PopUp_Furniture> popUpFurnuture;
  platform::Weak<platform::ui::Label> tutorialItemPriceText;
  std::optional<C_ItemStaticInfo> itemInfo;
  platform::Weak<UI_TutorialCanvas> tutorialCanvas;
  platform::Weak<UI_TutorialStep> step;  // its blocker and skip button

  void OnEnable() override;
  void ClickBuyItem();
  void BuyItem(AssetType assetType, int price);
  bool IsPaying() const { return paying_; }

 private:
  platform::Routine ShowPrice();
  int ShownPrice() const;
  void Bought(AssetType assetType);

  bool paying_ = false;
};

}  // namespace brisora
