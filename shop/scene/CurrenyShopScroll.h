#pragma once
// The main page's scroll over its sections (special offers, random boxes, daily deals, crystal
// packs, coin packs, resale). Each time it is enabled it works out where each section sits; an
// entry asked for a currency section (ShopEntry) scrolls there one frame later, any other entry
// starts at the top.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/shop/CurrencyType.h"

namespace brisora {

class ShopManager;

class CurrenyShopScroll : public platform::Behaviour<CurrenyShopScroll> {
 public:
  enum class ShopElement { SPECIAL = 0, RANDOM = 1, DAILY = 2, CRYSTAL = 3, COIN = 4, RESELL = 5 };

  CurrenyShopScroll() = default;
  CurrenyShopScroll(const CurrenyShopScroll& o)
      : Behaviour(o), shopManager(o.shopManager), shopScroll(o.shopScroll), elements(o.elements) {}

  platform::Weak<ShopManager> shopManager;                   // scene
  platform::Weak<platform::ui::ScrollRect> shopScroll;       // scene
  std::vector<platform::Weak<platform::ui::RectTransform>> elements;  // scene: by ShopElement
  float dailyDealVerticalValue = 1, crystalVerticalValue = 1, coinVerticalValue = 1, packageVerticalValue = 1;

  static void SetToCurrentShop(CurrencyType currency);

  platform::ui::ScrollRect* ShopScroll() const { return shopScroll.get(); }
  float DailyDealVerticalValue() const { return dailyDealVerticalValue; }
  float PackageVerticalValue() const { return packageVerticalValue; }

  void ToDefault();
  void ToDailyDealPage();
  void OnToCrystalShop();
  void OnToCoinShop();
  // (the section and those below it, less two thirds of the section) over all sections; 1 = top.
  float GetVerticalCenterValue(ShopElement e) const;
  void SetVerticalValue(ShopElement e, float& value) const { value = GetVerticalCenterValue(e); }

  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Measure();
  void ScrollTo(float value);
  platform::Routine JumpTo(CurrencyType currency);
};

}  // namespace brisora
