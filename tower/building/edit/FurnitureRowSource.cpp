/*
 * Supplies a recycling list with furniture rows, from the item kinds in itemData and the optional
 * counts in itemCountData. Bind connects it to the view once; after that the list asks for the
 * number, size and content of its cells, and RefreshCounts updates the rows on show without a
 * reload.
 */
#include "tower/building/edit/FurnitureRowSource.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace brisora {

namespace ui = platform::ui;

void FurnitureRowSource::Bind(platform::Component* owner) {
  ui::RecyclingListView* list = view.get();
  // bound_ is set only once a view exists, so a call that comes too early can be repeated.
  if (bound_ || !list) return;
  bound_ = true;
  // Subscribed before the data source is set, so rows shown by a first load are not missed.
  list->cellViewVisibilityChanged.Add(owner, [this](ui::ListCellView* cell) {
    auto* row = dynamic_cast<UI_Element*>(cell);
    if (!row) return;
    if (cell->active) row->UpdateData(isUseItemCountVar);
    else row->HideInCamera();
  });
  list->set_dataSource(this);
}

void FurnitureRowSource::Reload() {
  if (ui::RecyclingListView* list = view.get()) list->ReloadData(0);
}

int FurnitureRowSource::CountOf(int itemId) const {
  // A missing map and a missing id both count as 0.
  if (!itemCountData) return 0;
  const auto it = itemCountData->find(itemId);
  return it == itemCountData->end() ? 0 : it->second;
}

void FurnitureRowSource::RefreshCounts() {
  ui::RecyclingListView* list = view.get();
  if (!list || !isUseItemCountVar) return;
  for (ui::ListCellView* cell : list->activeCellViews())
    if (auto* row = dynamic_cast<UI_Element_Item*>(cell); row && row->itemInfo) {
      row->addictionalData = CountOf(row->itemInfo->id);
      row->Init(row->addictionalData);
    }
}

int FurnitureRowSource::GetNumberOfCells(ui::RecyclingListView&) {
  if (!itemData || numberOfCellsPerLine < 1) return 0;
  return static_cast<int>(std::ceil(static_cast<float>(itemData->size()) / numberOfCellsPerLine));
}

float FurnitureRowSource::GetCellViewSize(ui::RecyclingListView&, int) { return cellViewSize; }

ui::ListCellView* FurnitureRowSource::GetCellView(ui::RecyclingListView& list, int dataIndex, int) {
  auto* row = static_cast<UI_Element_Item*>(list.GetCellView(rowTemplate.get()));
  // An index outside the data returns the row unfilled.
  if (!row || !itemData || dataIndex < 0 || dataIndex >= static_cast<int>(itemData->size())) return row;
  const C_ItemStaticInfo* kind = (*itemData)[dataIndex];
  const Look look = looks ? looks(kind->id) : Look{kind->ItemName(), platform::Color::White()};
  // A recycled row still carries its previous item, so everything is set anew.
  row->itemCreate = itemCreate;
  row->SetLook(look.name, look.swatch);
  if (!isUseItemCountVar) {
    row->SetData(kind);
    return row;
  }
  row->SetData(kind, CountOf(kind->id));
  return row;
}

}  // namespace brisora
