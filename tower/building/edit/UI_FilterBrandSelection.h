#pragma once
// The brand filter: a drop-down filter whose entries are brands (None: every brand). The button
// shows the all-brands caption for None, else the chosen brand's swatch. A brand without an entry
// chooses nothing.

#include <vector>

#include "platform/ui/Image.h"
#include "tower/building/edit/UI_FilterSelection.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class UI_FilterBrandSelection : public platform::Behaviour<UI_FilterBrandSelection, UI_FilterSelection> {
 public:
  std::vector<BrandType> brands;  // per entry
  platform::Weak<platform::ui::Image> nowSelectedBrandImage;
  platform::Weak<platform::ui::Label> nowSelectedBrandName;
  platform::Weak<platform::GameObject> allBrandTextObject;

  SelectionElement& AddBrand(BrandType brand, std::string caption, platform::GameObject* checkObject);
  BrandType NowSelectionBrand() const { return nowSelectionBrand_; }
  void Select(BrandType brandType);
  static platform::Color BrandColor(BrandType brand);

 private:
  void SetNowSelectionBrand(BrandType brand);
  BrandType nowSelectionBrand_ = BrandType::None;
};

}  // namespace brisora
