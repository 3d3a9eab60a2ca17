/*
 * Highlights the list entries of items the player gets for the first time. CheckFirstGetEffect
 * collects their codes by comparing the items with the inventory, and StartEffect then plays a
 * timed sequence: dim, scroll, sparkle, clear. The check has to run first, as StartEffect does
 * nothing without codes.
 */
#include "shop/gacha/GachaItemGetEffect.h"

#include <algorithm>

#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaItemProbabilityIcon.h"
#include "shop/gacha/GachaShopProbabilityInfo.h"

namespace brisora {

int GachaItemGetEffect::GetItemCodeCount(const std::vector<ItemData>& items, size_t index) {
  const int code = items[index].itemCode;
  return static_cast<int>(std::count_if(items.begin(), items.end(), [code](const ItemData& i) { return i.itemCode == code; }));
}

bool GachaItemGetEffect::CheckFirstGetEffect(const std::vector<ItemData>& items, bool isGacha) {
  effectItemCode.clear();
  const User* user = User::Instance();
  if (!user || !user->itemInventory) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    // Gacha items are counted as already added: one drawn twice is new if the player now owns
    // exactly 2, while 3 means one was there before. Other items are new at a count of 0.
    const int needed = isGacha ? GetItemCodeCount(items, i) : 0;
    if (user->itemInventory->GetItemCount(items[i].itemCode) == needed) effectItemCode.push_back(items[i].itemCode);
  }
  return !effectItemCode.empty();
}

void GachaItemGetEffect::StartEffect() {
  if (effectItemCode.empty()) return;
  // Stops a running highlight, so that its later steps cannot switch off the new one's dimmer.
  effect_.Stop();
  effect_ = StartCoroutine(Effect());
}

void GachaItemGetEffect::ForMarked(bool marked, void (*act)(GachaItemProbabilityIcon&)) {
  GachaShopProbabilityInfo* list = gachaShopProbabilityInfo.get();
  if (!list) return;
  for (const auto& slot : list->ProbabilityIcons()) {
    GachaItemProbabilityIcon* icon = slot.get();
    if (!icon || !icon->gameObject()->activeSelf()) continue;
    const bool isMarked = icon->itemData && std::find(effectItemCode.begin(), effectItemCode.end(), icon->itemData->itemCode) != effectItemCode.end();
    if (!marked || isMarked) act(*icon);
  }
}

platform::Routine GachaItemGetEffect::Effect() {
  if (platform::GameObject* d = deam.get()) d->SetActive(true);
  if (platform::ui::ScrollRect* s = scroll.get()) s->set_verticalNormalizedPosition(itemListVerticalValue);
  co_await platform::WaitForSeconds(kSparkleDelay);
  ForMarked(true, [](GachaItemProbabilityIcon& icon) { icon.GetParticle(); });
  co_await platform::WaitForSeconds(kSparkleSeconds);
  OffDeam();
  // Clears all active entries, not just the marked ones, since a new check may have replaced
  // effectItemCode during the waits.
  ForMarked(false, [](GachaItemProbabilityIcon& icon) { icon.OffParticle(); });
}

void GachaItemGetEffect::OffDeam() {
  if (platform::GameObject* d = deam.get()) d->SetActive(false);
}

void GachaItemGetEffect::RemapReferences(const platform::CloneMap& map) {
  deam = map.Map(deam.get());
  scroll = map.Map(scroll.get());
  gachaShopProbabilityInfo = map.Map(gachaShopProbabilityInfo.get());
}

}  // namespace brisora
