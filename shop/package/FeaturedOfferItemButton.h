#pragma once
// One item of the try-on list of an offer: its icon, and a tap that shows the player's outfit
// wearing it.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemIcon;
class GachaShopItemPreview;

class FeaturedOfferItemButton : public platform::Behaviour<FeaturedOfferItemButton> {
 public:
  FeaturedOfferItemButton() = default;
  FeaturedOfferItemButton(const FeaturedOfferItemButton& o)
      : Behaviour(o), gachaItemIcon(o.gachaItemIcon), targetCharacter(o.targetCharacter) {}

  platform::Weak<GachaItemIcon> gachaItemIcon;           // scene
  platform::Weak<GachaShopItemPreview> targetCharacter;  // the try-on it shows on
  std::optional<ItemData> itemData;

  // False (and the button hidden by its page) when the code is no catalogue item.
  bool SetItem(int itemCode);
  void SetTargetCharacter(GachaShopItemPreview* character) { targetCharacter = character; }
  void OnClick();

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
