/*
 * Ties the counters' canvas to the manager: the order read in Start is the one each later end
 * callback restores, whatever the currency, so it must be set before then.
 */
#include "shop/wealth/WealthContainerPanel.h"

#include "shop/wealth/WealthUIManager.h"

namespace brisora {

void WealthContainerPanel::Start() {
  if (platform::ui::Canvas* c = canvas.get()) initOrder = c->sortingOrder();
  WealthUIManager* manager = WealthUIManager::Instance();
  if (!manager) return;
  manager->RegisterContainer(this);
  manager->endWeathEffectCallback.Add(this, [this](WealthType) { SetCanvaseOrder(initOrder); });
}

void WealthContainerPanel::SetCanvaseOrder(int order) {
  if (platform::ui::Canvas* c = canvas.get()) c->set_sortingOrder(order);
}

}  // namespace brisora
