#pragma once
// The try-on page of an offer: its name, a button per item of its contents that shows the player's
// outfit wearing that item, and a buy button that hands the offer to its package page's purchase
// (paid for there, crystals or store), so nothing is given from here.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/online/ShopProductData.h"

namespace brisora {

class FeaturedOfferItemButton;
class GachaShopItemPreview;

class FeaturedOfferInfoPage : public platform::Behaviour<FeaturedOfferInfoPage> {
 public:
  FeaturedOfferInfoPage() = default;
  FeaturedOfferInfoPage(const FeaturedOfferInfoPage& o)
      : Behaviour(o), packageNameText(o.packageNameText), offerItemButtons(o.offerItemButtons),
        shopPriviewCharacter(o.shopPriviewCharacter) {}

  platform::Weak<platform::ui::Label> packageNameText;                 // scene
  std::vector<platform::Weak<FeaturedOfferItemButton>> offerItemButtons;  // scene
  platform::Weak<GachaShopItemPreview> shopPriviewCharacter;          // scene
  std::function<void(const ShopProductData&)> buyOffer;               // set by the shop: the paid purchase
  std::vector<int> packageItems;
  std::optional<ShopProductData> targetProduct;

  void SetPackage(const ShopProductData& product);
  void InitOfferItemButton();
  void BuySpecialOffer();

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
