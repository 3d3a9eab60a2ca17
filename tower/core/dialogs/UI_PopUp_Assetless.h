#pragma once
// "Assetless" (data: the AssetType that is short, not read): the currency is short; the store
// button closes the dialog and opens "Store" on its currency packs. The close button acts once per
// opening; the store button always. A decoration pops in over the window after it opened.

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_Assetless : public UI_PopUp {
 public:
  static constexpr const char* kId = "Assetless";
  static constexpr float kDecoPause = 0.2f, kDecoGrow = 0.2f;
  platform::Weak<platform::GameObject> topDeco;
  bool isClicked = false;

  static UI_PopUp_Assetless* Build(platform::GameObject* canvas);
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClickClosePopUp();
  void ClickGoStore();
  void OnDisable() override;

 private:
  platform::Routine PopDeco();
};

}  // namespace brisora
