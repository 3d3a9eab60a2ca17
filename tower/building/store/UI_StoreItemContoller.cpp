/*
 * Fills a brand's page from the data manager's item table and lists the entries in display order.
 * Init does this once, from Start or earlier through First.
 */
#include "tower/building/store/UI_StoreItemContoller.h"

#include "tower/core/data/M_DataManager.h"

namespace brisora {

void UI_StoreItemContoller::Init() {
  if (filled_) return;
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  // Set only once the data manager exists, so a call that comes too early can be repeated.
  filled_ = true;
  for (const auto& [id, info] : data->itemStaticInfo()) {
    if (info.brandType != brandType) continue;
    UI_StoreItemElement* entry = UI_StoreItemElement::Build(gameObject());
    entry->Init(&info);
    if (info.buyType == BuyType::Gem) entry->transform().SetAsFirstSibling();
  }
  // Read back from the children because gem entries jumped ahead: coin A, gem B, coin C, gem D end
  // as D, B, A, C.
  entries.clear();
  const platform::Transform& page = transform();
  for (int i = 0; i < page.childCount(); ++i)
    if (auto* e = page.GetChild(i)->gameObject()->GetComponent<UI_StoreItemElement>()) entries.emplace_back(e);
}

UI_StoreItemElement* UI_StoreItemContoller::First() {
  Init();
  return entries.empty() ? nullptr : entries.front().get();
}

void UI_StoreItemContoller::UpdateStates() {
  for (const auto& e : entries)
    if (UI_StoreItemElement* entry = e.get()) entry->UpdateState();
}

}  // namespace brisora
