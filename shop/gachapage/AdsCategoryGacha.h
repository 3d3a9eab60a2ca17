#pragma once
// The free gacha draw of the day: twice a day a rewarded advertisement gives one free draw from a
// box of the gacha section picked at random. The label reads "used / 2"; after two the button is
// disabled until the next day.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class CategoryGachaPage;

class AdsCategoryGacha : public platform::Behaviour<AdsCategoryGacha> {
 public:
  static constexpr int MAX_SHOW_COUNT = 2;

  AdsCategoryGacha() = default;
  AdsCategoryGacha(const AdsCategoryGacha& o)
      : Behaviour(o), leftCountText(o.leftCountText), categoryGachaPagePool(o.categoryGachaPagePool),
        showButton(o.showButton), adsIcon(o.adsIcon) {}

  platform::Weak<platform::ui::Label> leftCountText;                 // scene
  std::vector<platform::Weak<CategoryGachaPage>> categoryGachaPagePool;  // scene
  platform::Weak<platform::ui::Button> showButton;                   // scene
  platform::Weak<platform::ui::Image> adsIcon;                       // scene

  void SetLeftCountUI();
  void OnShowAds();
  void SetRandomGacha(CallbackResult result);

  void Start() override { SetLeftCountUI(); }
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
