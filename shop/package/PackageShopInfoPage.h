#pragma once
// The page of one package: its name, "~year.month.day" of its end, its contents, and the purchase
// for crystals (yes/no, the balance tested in the paying step) or through the store (granted only
// as the package asked for, after the store's success). A product that grants nothing, an unknown
// price type or a package without a store row is refused before anything is paid.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "records/online/CallbackResult.h"
#include "records/online/ShopProductData.h"
#include "records/shop/ShopInfo.h"

namespace brisora {

class GachaItemGetEffect;
class GachaShopProbabilityInfo;
class InappPayButton;
class PackageTextControl;

class PackageShopInfoPage : public platform::Behaviour<PackageShopInfoPage> {
 public:
  PackageShopInfoPage() = default;
  PackageShopInfoPage(const PackageShopInfoPage& o)
      : Behaviour(o), titleText(o.titleText), subTitleText(o.subTitleText), crystalPayButton(o.crystalPayButton),
        crystalPriceText(o.crystalPriceText), inappPayButton(o.inappPayButton), probabilityInfoPage(o.probabilityInfoPage),
        gachaItemGetEffect(o.gachaItemGetEffect), packageTextControl(o.packageTextControl) {}

  platform::Weak<platform::ui::Label> titleText, subTitleText;  // scene
  platform::Weak<platform::ui::Button> crystalPayButton;        // scene
  platform::Weak<platform::ui::Label> crystalPriceText;         // scene
  platform::Weak<InappPayButton> inappPayButton;                // scene
  platform::Weak<GachaShopProbabilityInfo> probabilityInfoPage; // scene: the contents
  platform::Weak<GachaItemGetEffect> gachaItemGetEffect;        // scene: highlights what was new
  platform::Weak<PackageTextControl> packageTextControl;        // scene: the premium packages' own layout
  platform::Event<> OnBuyEvent;

  std::optional<ShopProductData> currentProduct;
  ShopInfo shopInfo;  // the store request of the package shown

  static bool IsPremium(int productCode) { return productCode >= 800009 && productCode <= 800011; }
  // "~2024.3.5": the end date without leading zeros.
  static std::string EndText(const ShopProductData& product);

  void SetPackage(const ShopProductData& data);
  void SetPriceButton();
  // Marks the package's items the player does not own yet, for the highlight after a purchase.
  void SetGachaEffect(const std::vector<int>& codes);
  // The pay button: false when the purchase is refused at once.
  bool OnBuy();
  bool BuyCrystal();
  void BuyCrystalCallback(CallbackResult result);
  bool BuyInApp();

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Refuse();
  bool BuyProduct();
  void ClearToInAppBuy(const std::string& deliveredId);
};

}  // namespace brisora
