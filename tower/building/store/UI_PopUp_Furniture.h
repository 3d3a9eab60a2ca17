#pragma once
// "Furniture" (no data): the furniture store, one page per brand behind the brand tabs. Its body
// slides up into place as it opens (0.4 s, out-expo) with the backdrop fading to 0.7 (0.2 s), and
// back down as it closes (out-circ), hidden once there; a new move stops the running one. Every
// opening starts at the top of the pages and the left end of the tabs, and refreshes the entries
// (the owned counts may have changed since).

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"
#include "tower/building/store/UI_StoreItemContoller.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class UI_PopUp_Furniture : public UI_PopUp {
 public:
  static constexpr const char* kId = "Furniture";
  static constexpr float kMoveSeconds = 0.4f;

  std::vector<platform::Weak<platform::ui::ScrollRect>> scrollRect;  // one per page
  platform::Weak<platform::ui::ScrollRect> brandScrollRect;
  platform::Vector3 popUpMoveBeforePos, popUpMoveAfterPos;
  platform::Weak<platform::GameObject> body;
  std::vector<platform::Weak<UI_StoreItemContoller>> pages;
  platform::Weak<UI_StoreItemContoller> tutorialBrandItemList;

  // The store under `popUps` with a page for each of `brands` (in that order); the tutorial's page
  // is the builder brand's, else the first.
  static UI_PopUp_Furniture* Build(platform::GameObject* popUps, const std::vector<BrandType>& brands);

  void Awake() override;
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  UI_StoreItemElement* GetTutorialStoreItemElement() const;
  platform::GameObject* GetTutorialStoreItemElementEffectText() const;

 private:
  void Move(bool open);
};

}  // namespace brisora
