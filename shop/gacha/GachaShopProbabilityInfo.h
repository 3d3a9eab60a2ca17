#pragma once
// The contents list of a gacha box or a package over a fixed pool of entries: entry i shows row i
// (a code listed twice shows twice), the rest are hidden. A box's entries read the share of the
// draw that gives each code.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/GachaBoxData.h"
#include "records/online/PackageItemData.h"

namespace brisora {

class GachaItemProbabilityIcon;
class GachaShopItemPreview;

class GachaShopProbabilityInfo : public platform::Behaviour<GachaShopProbabilityInfo> {
 public:
  GachaShopProbabilityInfo() = default;
  GachaShopProbabilityInfo(const GachaShopProbabilityInfo& o)
      : Behaviour(o), probabilityIcons(o.probabilityIcons), gachaShopItemPreview(o.gachaShopItemPreview) {}

  std::vector<platform::Weak<GachaItemProbabilityIcon>> probabilityIcons;  // scene
  platform::Weak<GachaShopItemPreview> gachaShopItemPreview;               // scene

  const std::vector<platform::Weak<GachaItemProbabilityIcon>>& ProbabilityIcons() const { return probabilityIcons; }

  void SetInfo(const std::vector<GachaBoxData>& datas);
  void SetPackageInfo(const std::vector<PackageItemData>& datas);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  // Shows the first `count` entries, hides the rest; calls `fill(entry, i)` for the shown ones.
  template <typename Fill>
  void Show(size_t count, Fill fill);
};

}  // namespace brisora
