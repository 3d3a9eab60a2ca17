#pragma once
// The square icon of one catalogue item (shop, lobby, new-items popup, customisation): the part's
// picture, a tag for items with a particle effect, and a tap that reports the item shown.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemIcon : public platform::Behaviour<GachaItemIcon> {
 public:
  static constexpr platform::Color kDisabled{0.6f, 0.6f, 0.6f, 0.5f};

  GachaItemIcon() = default;
  GachaItemIcon(const GachaItemIcon& o)
      : Behaviour(o), icon(o.icon), particleTagImage(o.particleTagImage), starIcon(o.starIcon) {}

  platform::Weak<platform::ui::Image> icon;              // scene
  platform::Weak<platform::ui::Image> particleTagImage;  // scene; may be absent
  platform::Weak<platform::ui::Image> starIcon;          // scene; may be absent
  platform::Event<const std::optional<ItemData>&> OnClickEvent;

  platform::ui::Image* Icon() const { return icon.get(); }
  const std::optional<ItemData>& GetItemData() const { return itemData_; }

  // Shows the item; an item without a part type keeps the earlier picture (tag hidden).
  void SetIcon(const ItemData* itemData);
  void SetStar(int rarity);
  void SetHaveIcon(bool isActive);
  void SetActiveIcon();
  void SetDisableIcon();
  // The tap on the icon.
  void OnClickIcon();
  void OnDisable() override { itemData_.reset(); }

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void ShowTag(bool shown);
  std::optional<ItemData> itemData_;
};

}  // namespace brisora
