#pragma once
// A long scrolling list that keeps only the visible cells: it asks its data source for the cell
// count, each cell's size and a cell for each index that scrolls into view, and recycles the
// cells that leave it. Needs a ScrollRect on the same object (added when missing).

#include <limits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/IListViewDataSource.h"
#include "platform/ui/ListCellView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform::ui {

class RecyclingListView : public Behaviour<RecyclingListView> {
 public:
  enum class Orientation { Vertical, Horizontal };

  RecyclingListView() = default;
  RecyclingListView(const RecyclingListView& o);

  IListViewDataSource* dataSource() const;
  void set_dataSource(IListViewDataSource* source);
  Orientation scrollDirection() const { return orientation_; }
  void set_scrollDirection(Orientation o) { orientation_ = o; }
  float spacing() const { return spacing_; }
  void set_spacing(float s) { spacing_ = s; }
  float paddingStart() const { return padStart_; }
  void set_paddingStart(float p) { padStart_ = p; }
  float paddingEnd() const { return padEnd_; }
  void set_paddingEnd(float p) { padEnd_ = p; }

  ScrollRect* scrollRect();
  // The scroll view's content, made when missing.
  RectTransform* container();

  // Asks the data source again; 0 shows the start (top), 1 the end.
  void ReloadData(float scrollPositionFactor = 0);
  // A spare cell made from `prefab` (or a new copy of it), under the list, active.
  ListCellView* GetCellView(ListCellView* prefab);
  void RefreshActiveCellViews();
  void JumpToDataIndex(int dataIndex);

  int numberOfCells() const { return static_cast<int>(sizes_.size()); }
  // Scrolled distance from the start and the most it can be.
  float scrollPosition();
  void set_scrollPosition(float p);
  float scrollSize();
  const std::vector<ListCellView*>& activeCellViews() const { return active_; }
  int startDataIndex() const { return first_; }
  int endDataIndex() const { return last_; }

  // After a cell became visible or hidden (cell->active tells which).
  Event<ListCellView*> cellViewVisibilityChanged;
  Event<ListCellView*> cellViewWillRecycle;

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool vertical() const { return orientation_ == Orientation::Vertical; }
  float ViewSize();
  void Measure();
  void UpdateVisible(bool force);
  void Recycle(ListCellView* cell);
  void Place(ListCellView* cell, int dataIndex);
  GameObject* RecycleBin();
  // Drops cells destroyed by someone else.
  void Prune();

  IListViewDataSource* source_ = nullptr;
  Weak<Object> sourceLife_;
  bool sourceIsObject_ = false;
  Orientation orientation_ = Orientation::Vertical;
  float spacing_ = 0, padStart_ = 0, padEnd_ = 0;
  std::vector<float> sizes_, offsets_;
  std::vector<ListCellView*> active_, scratch_;
  std::vector<Weak<ListCellView>> live_;  // active_ as weak handles
  std::vector<Weak<ListCellView>> spare_;
  Weak<GameObject> bin_;
  int first_ = 0, last_ = -1;
  float lastPosition_ = std::numeric_limits<float>::quiet_NaN();
  float lastView_ = -1;
};

}  // namespace platform::ui
