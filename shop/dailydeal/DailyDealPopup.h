#pragma once
// The confirmation of a daily deal: the two-button question with what the deal gives (the part's
// icon, or the coin or crystal picture) and its price on the yes button ("FREE", or the price with
// the currency's icon beside it).

#include <functional>
#include <memory>
#include <optional>

#include "avatar/items/ChoicePopup.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "records/online/DailyDealData.h"

namespace brisora {

class GachaItemIcon;

class DailyDealPopup : public ChoicePopup {
 public:
  DailyDealPopup() = default;
  DailyDealPopup(const DailyDealPopup& o)
      : ChoicePopup(o), gachaItemIcon(o.gachaItemIcon), currencyImage(o.currencyImage), crystalSprite(o.crystalSprite),
        coinSprite(o.coinSprite), priceImage(o.priceImage) {}

  platform::Weak<GachaItemIcon> gachaItemIcon;                 // scene
  platform::Weak<platform::ui::Image> currencyImage;           // scene
  std::shared_ptr<platform::render::Sprite> crystalSprite, coinSprite;  // scene
  platform::Weak<platform::ui::Image> priceImage;              // scene: beside the price
  std::optional<DailyDealData> currentDailyDealData;

  using ChoicePopup::Open;
  void Open(const DailyDealData& data, std::function<void()> buy);
  void SetPreviewIcon(const DailyDealData& data);
  void SetPriceText(const DailyDealData& data);

  // Builds the popup (hidden) filling `parent`.
  static DailyDealPopup* Build(platform::GameObject* parent);

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
