#pragma once
// One entry of a box's or a package's contents: the item's icon, dimmed while the player owns
// none, the share of the draw that gives it ("{0}%", gacha boxes only), a sparkle when it is newly
// owned, and a tap that tries it on.

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemIcon;
class GachaShopItemPreview;

class GachaItemProbabilityIcon : public platform::Behaviour<GachaItemProbabilityIcon> {
 public:
  static constexpr platform::Color kUnGet{0.4f, 0.4f, 0.4f, 0.3f};
  static constexpr float kSetGetDelay = 1;

  GachaItemProbabilityIcon() = default;
  GachaItemProbabilityIcon(const GachaItemProbabilityIcon& o)
      : Behaviour(o), gachaItemIcon(o.gachaItemIcon), probabilityText(o.probabilityText), particles(o.particles),
        gachaShopItemPreview(o.gachaShopItemPreview) {}

  platform::Weak<GachaItemIcon> gachaItemIcon;              // scene
  platform::Weak<platform::ui::Label> probabilityText;      // scene
  platform::Weak<platform::GameObject> particles;           // scene: the sparkles' parent
  platform::Weak<GachaShopItemPreview> gachaShopItemPreview;
  std::optional<ItemData> itemData;

  // "16.66667%": a share in percent as the default number text writes it.
  static std::string PercentText(float percent);

  // A box's entry with the share its draw gives the code.
  void SetGachaBoxData(int itemCode, float percent, GachaShopItemPreview* preview);
  void SetPackageItemData(int itemCode, GachaShopItemPreview* preview);
  void CheckIsGet();
  void SetGet();
  void SetUnGet();
  void OnClick();
  void GetParticle();
  void OffParticle();

  void Awake() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void SetItem(int itemCode, GachaShopItemPreview* preview);
  platform::Subscription tap_;
};

}  // namespace brisora
