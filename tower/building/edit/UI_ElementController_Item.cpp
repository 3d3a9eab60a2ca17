#include "tower/building/edit/UI_ElementController_Item.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace brisora {

namespace ui = platform::ui;

void UI_ElementController_Item::BindView() {
  ui::RecyclingListView* list = view.get();
  if (bound_ || !list) return;
  bound_ = true;
  list->set_dataSource(this);
  list->cellViewVisibilityChanged.Add(this, [](ui::ListCellView* cell) {
    if (!cell->active)
      if (auto* row = dynamic_cast<UI_Element_Item*>(cell)) row->HideInCamera();
  });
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
  if (!isEnableUpdate) return;
  if (ui::RecyclingListView* list = view.get()) {
    // a count that changed keeps the place the player scrolled to
    const float at = list->scrollPosition();
    list->ReloadData(0);
    list->set_scrollPosition(at);
  }
}

void UI_ElementController_Item::Refilter() {
  stock.Rebuild(kinds);
  if (ui::RecyclingListView* list = view.get()) list->ReloadData(0);
}

void UI_ElementController_Item::SetSearchType(SearchType_SetType type) {
  stock.searchType_SetType = type;
  Refilter();
}

void UI_ElementController_Item::SetBrandSearchType(BrandType brand) {
  stock.searchBrandType = brand;
  Refilter();
}

int UI_ElementController_Item::GetNumberOfCells(ui::RecyclingListView&) {
  return static_cast<int>(stock.itemData.size());
}

float UI_ElementController_Item::GetCellViewSize(ui::RecyclingListView&, int) { return cellViewSize; }

ui::ListCellView* UI_ElementController_Item::GetCellView(ui::RecyclingListView& list, int dataIndex, int) {
  auto* row = static_cast<UI_Element_Item*>(list.GetCellView(rowTemplate.get()));
  if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(stock.itemData.size())) return row;
  const C_ItemStaticInfo* kind = stock.itemData[dataIndex];
  const Look look = looks ? looks(kind->id) : Look{kind->ItemName(), platform::Color::White()};
  row->itemCreate = itemCreate;
  row->SetData(kind, isUseItemCountVar ? stock.CountOf(kind->id) : 0, look.name, look.swatch);
  return row;
}

}  // namespace brisora
