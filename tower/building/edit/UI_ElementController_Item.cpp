/*
 * Keeps the furniture list in step with the room while it is open. Open copies the counts into the
 * stock, events change them, and UpdateList rebuilds the rows and brings the view up to date;
 * Close hands the counts out when the edit is kept. After that, events no longer touch the stock,
 * and only the announced number of late removals is still followed.
 */
#include "tower/building/edit/UI_ElementController_Item.h"

#include "platform/core/GameObject.h"

namespace brisora {

namespace ui = platform::ui;

void UI_ElementController_Item::BindView() {
  // The source points into the stock, whose containers are refilled in place, so a Rebuild needs
  // no new binding.
  rows.itemData = &stock.itemData;
  rows.itemCountData = &stock.itemCountData;
  rows.Bind(this);
}

void UI_ElementController_Item::Start() {
  BindView();
  if (EventManager* bus = EventManager::Instance()) {
    for (EVENT_TYPE t : {EVENT_TYPE::CREATE_ITEM_IN_ROOM, EVENT_TYPE::REMOVE_ITEM_IN_ROOM, EVENT_TYPE::BUY_FURNITURE})
      bus->AddListener(t, OnEvent::Of(this));
    listening_ = true;
  }
}

void UI_ElementController_Item::OnDestroy() {
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance())
    for (EVENT_TYPE t : {EVENT_TYPE::CREATE_ITEM_IN_ROOM, EVENT_TYPE::REMOVE_ITEM_IN_ROOM, EVENT_TYPE::BUY_FURNITURE})
      bus->RemoveListener(t, OnEvent::Of(this));
}

void UI_ElementController_Item::Open(const std::map<int, int>& available) {
  BindView();  // the list may open before its first frame
  stock.Load(available);
  late_ = 0;
  open_ = true;
  UpdateList();
}

void UI_ElementController_Item::Close(bool keep, int removing,
                                      const std::function<void(const std::map<int, int>&)>& written) {
  // A second Close changes nothing, so the counts are written once per Open.
  if (!open_) return;
  open_ = false;
  late_ = removing;
  lateKept_ = keep;
  if (keep && written) written(stock.availableItemCount);
}

void UI_ElementController_Item::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  const int* id = std::get_if<int>(&param);
  if (!id) return;
  if (!open_) {
    // the list's counts are the inventory's again; purchases have reached it on their own
    if (type == EVENT_TYPE::REMOVE_ITEM_IN_ROOM && late_ > 0) {
      // With `removing` at 2, the first two removals after closing are used up here and a third is
      // ignored; in a discarded edit they are counted down without a return.
      --late_;
      if (lateKept_ && lateReturn) lateReturn(*id);
    }
    return;
  }
  if (type == EVENT_TYPE::CREATE_ITEM_IN_ROOM) stock.Take(*id);
  else stock.Give(*id);
  UpdateList();
}

void UI_ElementController_Item::UpdateList(bool isEnableUpdate) {
  stock.Rebuild(kinds);
  // The stock is rebuilt but `shown_` keeps the rows the view was loaded with, so a later call
  // still detects the difference.
  if (!isEnableUpdate) return;
  if (stock.itemData == shown_) return rows.RefreshCounts();  // the same rows: no fading in again
  shown_ = stock.itemData;
  if (ui::RecyclingListView* list = rows.view.get()) {
    // a row that came or went keeps the place the player scrolled to
    const float at = list->scrollPosition();
    list->ReloadData(0);
    list->set_scrollPosition(at);
  }
}

void UI_ElementController_Item::Refilter() {
  stock.Rebuild(kinds);
  // Kept equal to the reloaded rows, so the next UpdateList with the same kinds only refreshes
  // counts.
  shown_ = stock.itemData;
  rows.Reload();
}

void UI_ElementController_Item::SetSearchType(SearchType_SetType type) {
  stock.searchType_SetType = type;
  Refilter();
}

void UI_ElementController_Item::SetBrandSearchType(BrandType brand) {
  stock.searchBrandType = brand;
  Refilter();
}

}  // namespace brisora
