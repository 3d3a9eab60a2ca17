#pragma once
// A fixed banner of the offer stack: the welcome package (`Fixed`), shown while the welcome window
// of the first days runs and, outside the tutorial, only until it is bought; or a premium package
// (`Premium`), shown whenever the catalogue has it. Its name, "~year.month.day" of its end, and a
// button to its package page.

#include <functional>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/online/ShopProductData.h"

namespace brisora {

class FeaturedOfferPage : public platform::Behaviour<FeaturedOfferPage> {
 public:
  enum class SpecialOfferType { Random = 0, Fixed = 1, Premium = 2 };

  FeaturedOfferPage() = default;
  FeaturedOfferPage(const FeaturedOfferPage& o)
      : Behaviour(o), productName(o.productName), timeText(o.timeText), specialOfferType(o.specialOfferType),
        specialOfferId(o.specialOfferId) {}

  platform::Weak<platform::ui::Label> productName, timeText;  // scene
  SpecialOfferType specialOfferType = SpecialOfferType::Random;  // scene
  int specialOfferId = 0;                                     // scene: the product of a fixed or premium banner
  // The banner's info button: shows the package page of its product (set by the shop).
  std::function<void(const ShopProductData&)> onShowInfo;
  std::optional<ShopProductData> targetShopProductData;

  void InitBeginnerPackage();
  void InitPremiumPackage();
  void SetPage(const ShopProductData& product);
  void CanFixedOfferCallback(bool isActive);
  void OnShowInfoPage();

  void Start() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static bool InTutorial();
};

}  // namespace brisora
