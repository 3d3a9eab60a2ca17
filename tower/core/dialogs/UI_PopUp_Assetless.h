#pragma once
// "Assetless" (data: the AssetType that is short, not read): the currency is short; the store
// button closes the dialog and opens "Store" on its currency packs. The close button acts once per
// opening; the store button always.

#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_Assetless : public UI_PopUp {
 public:
  static constexpr const char* kId = "Assetless";
  bool isClicked = false;

  static UI_PopUp_Assetless* Build(platform::GameObject* canvas);
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClickClosePopUp();
  void ClickGoStore();
};

}  // namespace brisora
