#pragma once
// "Store" (data: StoreFocusType, None when opened without): the tower's store in its least form.
// VIP and three gem packs are bought for money through the platform store (one purchase at a time;
// each press asks the store once and grants on its success only); three coin packs are bought for
// gems, the balance tested in the step that pays and both amounts stored in one write ("Assetless"
// opens when gems are short). The focused section is marked. Packs the store delivered unasked
// are granted when the scene's tower record is ready.

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class UI_PopUp_Store : public UI_PopUp {
 public:
  static constexpr const char* kId = "Store";

  StoreFocusType focus = StoreFocusType::None;
  // The section headers, by StoreFocusType (None: the coin packs, the top of the store).
  std::array<platform::Weak<platform::ui::Image>, 3> sectionHeaders;
  std::array<platform::Weak<platform::ui::Label>, 3> gemPriceTexts;
  platform::Weak<platform::ui::Label> vipPriceText;
  platform::Weak<platform::ui::Button> vipButton;

  static UI_PopUp_Store* Build(platform::GameObject* canvas);

  bool TakesData() const override { return true; }
  void Start() override;
  void OpenPopUp(const SendData& sendData) override;
  void ClickBuyCoinPack(int index);
  void ClickBuyGemPack(int index);
  void ClickBuyVip();
  bool IsPaying() const { return paying_; }

 private:
  void ShowFocus();
  void ShowPrices();
  void BuyForMoney(int index);
  void Gained(AssetType type);

  bool paying_ = false;
  platform::Subscription loaded_;
};

}  // namespace brisora
