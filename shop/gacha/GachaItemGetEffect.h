#pragma once
// The highlight of newly owned items on a contents list: after a draw (or before a package is
// bought) the codes the player did not own before are marked; the highlight then dims the page,
// scrolls the list to `itemListVerticalValue`, sparkles the marked entries after 0.5 s and ends
// 2 s later.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemProbabilityIcon;
class GachaShopProbabilityInfo;

class GachaItemGetEffect : public platform::Behaviour<GachaItemGetEffect> {
 public:
  static constexpr float kSparkleDelay = 0.5f, kSparkleSeconds = 2;

  GachaItemGetEffect() = default;
  GachaItemGetEffect(const GachaItemGetEffect& o)
      : Behaviour(o), itemListVerticalValue(o.itemListVerticalValue), deam(o.deam), scroll(o.scroll),
        gachaShopProbabilityInfo(o.gachaShopProbabilityInfo) {}

  float itemListVerticalValue = 1;                            // scene
  platform::Weak<platform::GameObject> deam;                  // scene: the dimmer
  platform::Weak<platform::ui::ScrollRect> scroll;            // scene: the list's scroll view (may be absent)
  platform::Weak<GachaShopProbabilityInfo> gachaShopProbabilityInfo;  // scene
  std::vector<int> effectItemCode;

  // Marks the codes owned exactly as often as `items` brings them (after a draw, `isGacha`) or not
  // owned at all (before a purchase); true when any was marked.
  bool CheckFirstGetEffect(const std::vector<ItemData>& items, bool isGacha);
  static int GetItemCodeCount(const std::vector<ItemData>& items, size_t index);
  void StartEffect();
  void OffDeam();

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine Effect();
  void ForMarked(bool marked, void (*act)(GachaItemProbabilityIcon&));
  platform::RoutineHandle effect_;
};

}  // namespace brisora
