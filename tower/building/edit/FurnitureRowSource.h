#pragma once
// What a recycling list view of furniture rows asks, shared by the furniture lists: one cell per
// `numberOfCellsPerLine` rows (rounded up), each `cellViewSize` long; a cell's row is given its
// kind and, with `isUseItemCountVar`, its count (0 when `itemCountData` has none); a row coming
// into view is drawn (UpdateData) and one leaving it cleared (HideInCamera). The rows and counts
// belong to the list that uses the source.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "platform/ui/IListViewDataSource.h"
#include "platform/ui/RecyclingListView.h"
#include "tower/building/edit/UI_Element_Item.h"

namespace brisora {

class FurnitureRowSource : public platform::ui::IListViewDataSource {
 public:
  struct Look {
    std::string name;
    platform::Color swatch;
  };
  bool isUseItemCountVar = true;
  int numberOfCellsPerLine = 1;
  float cellViewSize = 220;
  platform::Weak<platform::ui::RecyclingListView> view;
  platform::Weak<UI_Element_Item> rowTemplate;
  std::function<Look(int itemId)> looks;
  // Makes a piece of a kind in the room; unset, a row's tap makes nothing.
  std::function<bool(int itemId)> itemCreate;
  const std::vector<const C_ItemStaticInfo*>* itemData = nullptr;
  const std::map<int, int>* itemCountData = nullptr;

  // Becomes the view's source (the view loads once); `owner` holds the visibility listener.
  void Bind(platform::Component* owner);
  // The rows again, from the view's start.
  void Reload();
  // New counts for the rows in view, which stay as they are otherwise.
  void RefreshCounts();

  int GetNumberOfCells(platform::ui::RecyclingListView& list) override;
  float GetCellViewSize(platform::ui::RecyclingListView& list, int dataIndex) override;
  platform::ui::ListCellView* GetCellView(platform::ui::RecyclingListView& list, int dataIndex, int cellIndex) override;

 private:
  int CountOf(int itemId) const;
  bool bound_ = false;
};

}  // namespace brisora
