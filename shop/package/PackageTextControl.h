#pragma once
// The two layouts of a package page's title and end date: the normal one, and the premium one of
// the premium packages (its own places for both labels and its own look for the date).

#include "app/labels/TextMaterialType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "shop/package/FeaturedOfferPage.h"

namespace brisora {

class PackageTextControl : public platform::Behaviour<PackageTextControl> {
 public:
  PackageTextControl() = default;
  PackageTextControl(const PackageTextControl& o)
      : Behaviour(o), titleText(o.titleText), timeText(o.timeText), normalTitlePosition(o.normalTitlePosition),
        normalTimePosition(o.normalTimePosition), normalSubTextMaterial(o.normalSubTextMaterial),
        premiumTitlePosition(o.premiumTitlePosition), premiumTimePosition(o.premiumTimePosition),
        premiumSubTextMaterial(o.premiumSubTextMaterial) {}

  platform::Weak<platform::ui::Label> titleText, timeText;   // scene
  platform::Vector2 normalTitlePosition, normalTimePosition;  // scene
  TextMaterialType normalSubTextMaterial = TextMaterialType::PackageSubTitle;  // scene
  platform::Vector2 premiumTitlePosition, premiumTimePosition;  // scene
  TextMaterialType premiumSubTextMaterial = TextMaterialType::PinkBold;       // scene

  // Random and Fixed take the normal layout, Premium its own; another value changes nothing.
  void SetPackageText(FeaturedOfferPage::SpecialOfferType specialOfferType);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Place(platform::Vector2 title, platform::Vector2 time, TextMaterialType material);
};

}  // namespace brisora
