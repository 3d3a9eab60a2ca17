#pragma once
// One brand's page of the furniture store. When it starts it makes an entry for each kind of the
// brand, in the table's order, and moves each gem kind to the top: the gem kinds first (the last
// made on top), then the coin kinds in table order. The entries are laid out by the page's grid.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "tower/building/store/UI_StoreItemElement.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class UI_StoreItemContoller : public platform::Behaviour<UI_StoreItemContoller> {
 public:
  BrandType brandType = BrandType::None;
  std::vector<platform::Weak<UI_StoreItemElement>> entries;  // in the page's order once filled

  void Start() override { Init(); }
  void Init();
  // The entry at the top of the page (fills the page first when it has not started); null when empty.
  UI_StoreItemElement* First();
  void UpdateStates();

 private:
  bool filled_ = false;
};

}  // namespace brisora
