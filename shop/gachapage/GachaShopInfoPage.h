#pragma once
// The information page of one gacha product: its name and picture in the product's colours, the
// contents with the share of the draw each code has, the try-on on a tap, and one or ten
// distinct-code draws for crystals after a yes. The balance is tested in the step that draws and
// pays; a draw while the box-opening screen is up does nothing. When the opening screen closes,
// the items the draw brought for the first time are highlighted.

#include <memory>
#include <optional>

#include "app/labels/TextMaterialType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/online/CallbackResult.h"
#include "records/online/ShopProductData.h"
#include "shop/gachapage/GachaImageInfo.h"

namespace brisora {

class GachaItemGetEffect;
class GachaResult;
class GachaShopProbabilityInfo;

class GachaShopInfoPage : public platform::Behaviour<GachaShopInfoPage> {
 public:
  GachaShopInfoPage() = default;
  GachaShopInfoPage(const GachaShopInfoPage& o)
      : Behaviour(o), gachaResult(o.gachaResult), probabilityInfoPage(o.probabilityInfoPage),
        pageBackground(o.pageBackground), pageImage(o.pageImage), nameText(o.nameText), itemText(o.itemText),
        infoScroll(o.infoScroll), onecePriceText(o.onecePriceText), tenPriceText(o.tenPriceText),
        gachaItemGetEffect(o.gachaItemGetEffect) {}

  platform::Weak<GachaResult> gachaResult;                       // scene
  platform::Weak<GachaShopProbabilityInfo> probabilityInfoPage;  // scene
  platform::Weak<platform::ui::Image> pageBackground, pageImage; // scene
  platform::Weak<platform::ui::Label> nameText, itemText;        // scene
  platform::Weak<platform::ui::ScrollRect> infoScroll;           // scene
  platform::Weak<platform::ui::Label> onecePriceText, tenPriceText;  // scene
  platform::Weak<GachaItemGetEffect> gachaItemGetEffect;         // scene
  std::optional<ShopProductData> targetProductData;

  // Nothing without a look (`gachaImageInfo` null): the page stays as it was.
  void SetPage(const ShopProductData& productData, std::shared_ptr<platform::render::Sprite> preivewImage,
               const GachaImageInfo* gachaImageInfo);
  void OnClickGacha1();
  void OnClickGacha10();
  // The answers of the confirmation: true when the draw ran and was paid for.
  bool Gacha1(CallbackResult result) { return Gacha(1, result); }
  bool Gacha10(CallbackResult result) { return Gacha(10, result); }
  void ShowEffect();

  void OnDisable() override { completed_.Reset(); }
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static void SetTMproMaterial(platform::ui::Label* label, TextMaterialType material, platform::Color outline);
  int Price(int count) const;
  void Ask(int count);
  bool Gacha(int count, CallbackResult result);
  platform::Subscription completed_;
};

}  // namespace brisora
