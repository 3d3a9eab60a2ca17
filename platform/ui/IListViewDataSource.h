#pragma once
// What a RecyclingListView asks of the code that owns its data.

namespace platform::ui {

class ListCellView;
class RecyclingListView;

class IListViewDataSource {
 public:
  virtual ~IListViewDataSource() = default;
  virtual int GetNumberOfCells(RecyclingListView& list) = 0;
  // Height (width for a horizontal list) of a cell, canvas units.
  virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
  // The cell to show for `dataIndex`, usually list.GetCellView(template) filled in.
  virtual ListCellView* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace platform::ui
