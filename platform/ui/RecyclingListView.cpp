/*
 * Keeps a start offset and a size for every cell, but objects only for the cells that overlap the
 * view. ReloadData sends current cells to the spare pool, measures everything again and forces an
 * update; afterwards LateUpdate calls UpdateVisible each frame, which returns early while position
 * and view size are unchanged. UpdateVisible finds the visible range in the offsets, recycles
 * cells outside it and asks the data source for missing ones, and the source can call back into
 * GetCellView to reuse a spare. sizes_ and offsets_ stay as the last Measure left them, so new
 * data, spacing or padding takes effect only after ReloadData.
 */
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"

namespace platform::ui {

// Copies the layout settings only. The data source, cells and pools start empty, so a copy needs
// its own set_dataSource and ReloadData.
RecyclingListView::RecyclingListView(const RecyclingListView& o)
    : Behaviour(o), orientation_(o.orientation_), spacing_(o.spacing_), padStart_(o.padStart_), padEnd_(o.padEnd_) {}

IListViewDataSource* RecyclingListView::dataSource() const {
  // A source that is also an Object is followed by a weak handle and reads as null once destroyed.
  // A plain source has no such handle, so it must outlive its use here or be replaced with null.
  if (sourceIsObject_ && !sourceLife_.get()) return nullptr;
  return source_;
}

void RecyclingListView::set_dataSource(IListViewDataSource* source) {
  source_ = source;
  auto* obj = dynamic_cast<Object*>(source);
  sourceIsObject_ = obj != nullptr;
  sourceLife_.Reset(obj);
}

ScrollRect* RecyclingListView::scrollRect() {
  auto* sr = gameObject()->GetOrAddComponent<ScrollRect>();
  // Applied on every call, so the list's direction overrides axis flags set elsewhere on the
  // ScrollRect.
  if (vertical()) sr->set_horizontal(false), sr->set_vertical(true);
  else sr->set_horizontal(true), sr->set_vertical(false);
  return sr;
}

RectTransform* RecyclingListView::container() {
  ScrollRect* sr = scrollRect();
  if (RectTransform* c = sr->content()) return c;
  auto* go = GameObject::Create("Container", gameObject());
  auto* rt = go->AddComponent<RectTransform>();
  // Pinned to the start edge and stretched across the other axis, so a longer content grows down
  // or to the right and the start stays in place.
  if (vertical()) {
    rt->set_anchorMin({0, 1}), rt->set_anchorMax({1, 1}), rt->set_pivot({0.5f, 1});
  } else {
    rt->set_anchorMin({0, 0}), rt->set_anchorMax({0, 1}), rt->set_pivot({0, 0.5f});
  }
  rt->set_sizeDelta({0, 0});
  rt->set_anchoredPosition({0, 0});
  sr->set_content(rt);
  return rt;
}

GameObject* RecyclingListView::RecycleBin() {
  if (GameObject* b = bin_.get()) return b;
  auto* b = GameObject::Create("Recycled Cells", gameObject());
  b->SetActive(false);
  bin_.Reset(b);
  return b;
}

float RecyclingListView::ViewSize() {
  const Vector2 s = scrollRect()->viewport()->size();
  return vertical() ? s.y : s.x;
}

// Example: start padding 10, three cells of 100, spacing 5 and end padding 10 give offsets 10,
// 115, 220 and a total of 330; a view of 200 leaves 130 to scroll. An empty list has nothing to
// scroll, whatever its padding.
float RecyclingListView::scrollSize() {
  const float total = offsets_.empty() ? 0 : offsets_.back() + sizes_.back() + padEnd_;
  return std::max(0.0f, total - ViewSize());
}

float RecyclingListView::scrollPosition() {
  const Vector2 p = container()->anchoredPosition();
  // Scrolling on moves a vertical content up (+y) and a horizontal one left (-x), hence the sign.
  return vertical() ? p.y : -p.x;
}

void RecyclingListView::set_scrollPosition(float p) {
  p = std::clamp(p, 0.0f, scrollSize());
  RectTransform* c = container();
  Vector2 ap = c->anchoredPosition();
  (vertical() ? ap.y : ap.x) = vertical() ? p : -p;
  c->set_anchoredPosition(ap);
  scrollRect()->StopMovement();
  UpdateVisible(false);
}

void RecyclingListView::Measure() {
  sizes_.clear();
  offsets_.clear();
  IListViewDataSource* src = dataSource();
  const int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
  float at = padStart_;
  for (int i = 0; i < n; ++i) {
    // Negative sizes count as 0. With a spacing that is not negative either, the offsets never
    // decrease, which the binary searches in UpdateVisible rely on.
    const float s = std::max(0.0f, src->GetCellViewSize(*this, i));
    sizes_.push_back(s);
    offsets_.push_back(at);
    // The gap goes between cells only, not after the last.
    at += s + (i + 1 < n ? spacing_ : 0);
  }
  RectTransform* c = container();
  Vector2 sd = c->sizeDelta();
  (vertical() ? sd.y : sd.x) = at + padEnd_;
  c->set_sizeDelta(sd);
}

// Raw pointers cannot tell whether a cell was destroyed, so active_ is rebuilt from its weak twin
// live_. Call this before touching the cells in active_.
void RecyclingListView::Prune() {
  active_.clear();
  std::erase_if(live_, [](const Weak<ListCellView>& w) { return !w.get(); });
  for (const auto& w : live_) active_.push_back(w.get());
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
  Prune();
  // Walks a copy, because Recycle raises events whose handlers could change active_.
  for (ListCellView* cell : std::vector<ListCellView*>(active_)) Recycle(cell);
  active_.clear();
  live_.clear();
  first_ = 0, last_ = -1;
  Measure();
  const float p = Clamp01(scrollPositionFactor) * scrollSize();
  RectTransform* c = container();
  Vector2 ap = c->anchoredPosition();
  (vertical() ? ap.y : ap.x) = vertical() ? p : -p;
  c->set_anchoredPosition(ap);
  scrollRect()->StopMovement();
  // Forced, since the position and view size may equal the last ones although the cells are all
  // gone.
  UpdateVisible(true);
}

ListCellView* RecyclingListView::GetCellView(ListCellView* prefab) {
  if (!prefab) return nullptr;
  // A prefab without an identifier is known by its object's name; new copies are stamped with the
  // same id below, so they match here once recycled.
  const std::string& id = prefab->cellIdentifier.empty() ? prefab->gameObject()->name() : prefab->cellIdentifier;
  for (auto it = spare_.begin(); it != spare_.end(); ++it) {
    ListCellView* cell = it->get();
    if (!cell || cell->cellIdentifier != id) continue;
    spare_.erase(it);
    cell->gameObject()->SetParent(container()->gameObject(), false);
    cell->gameObject()->SetActive(true);
    return cell;
  }
  // A new copy; its cell component sits at the template's place among the components.
  const auto& comps = prefab->gameObject()->components();
  const size_t index = std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.get() == prefab; }) - comps.begin();
  GameObject* copy = app().Instantiate(*prefab->gameObject(), container()->gameObject());
  copy->SetActive(true);
  auto* cell = index < copy->components().size() ? dynamic_cast<ListCellView*>(copy->components()[index].get()) : nullptr;
  if (!cell) return nullptr;
  cell->cellIdentifier = id;
  return cell;
}

// Needs dataIndex within the measured cells. The offset is negated for vertical lists because y
// points up.
void RecyclingListView::Place(ListCellView* cell, int dataIndex) {
  auto* rt = cell->gameObject()->GetOrAddComponent<RectTransform>();
  const float size = sizes_[dataIndex], offset = offsets_[dataIndex];
  if (vertical()) {
    rt->set_anchorMin({0, 1}), rt->set_anchorMax({1, 1}), rt->set_pivot({0.5f, 1});
    rt->set_sizeDelta({0, size});
    rt->set_anchoredPosition({0, -offset});
  } else {
    rt->set_anchorMin({0, 0}), rt->set_anchorMax({0, 1}), rt->set_pivot({0, 0.5f});
    rt->set_sizeDelta({size, 0});
    rt->set_anchoredPosition({offset, 0});
  }
}

// The first event fires while the cell still sits in the list, the second once it is inactive and
// in the bin. The cell stays in active_; callers must remove it.
void RecyclingListView::Recycle(ListCellView* cell) {
  cellViewWillRecycle.Invoke(cell);
  cell->active = false;
  cell->gameObject()->SetParent(RecycleBin(), false);
  spare_.emplace_back(cell);
  cellViewVisibilityChanged.Invoke(cell);
}

void RecyclingListView::UpdateVisible(bool force) {
  const float pos = scrollPosition(), view = ViewSize();
  // lastPosition_ starts as NaN, which equals nothing, so the first call gets past this test.
  if (!force && pos == lastPosition_ && view == lastView_) return;
  lastPosition_ = pos, lastView_ = view;
  Prune();
  const int n = numberOfCells();
  int first = 0, last = -1;
  // With offsets 10, 115, 220, sizes of 100, position 112 and view 200, the search gives cell 0;
  // it ends at 110, so first moves on to 1, and last is 2 because 220 lies before 312. With no
  // cells the range stays 0 to -1 and every active cell is recycled.
  if (n > 0) {
    // First cell whose end is past the top of the view, last whose start is before its bottom.
    first = static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), pos) - offsets_.begin()) - 1;
    first = std::clamp(first, 0, n - 1);
    while (first < n - 1 && offsets_[first] + sizes_[first] <= pos) ++first;
    last = static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), pos + view) - offsets_.begin()) - 1;
    last = std::clamp(last, first, n - 1);
  }
  scratch_.assign(active_.begin(), active_.end());
  for (ListCellView* cell : scratch_)
    if (cell->dataIndex < first || cell->dataIndex > last) Recycle(cell);
  // Recycle cleared the flag on the cells that left.
  std::erase_if(active_, [](ListCellView* c) { return !c->active; });
  IListViewDataSource* src = dataSource();
  for (int i = first; src && i <= last; ++i) {
    // Cells that stay in view are not asked for again, so they keep their contents until
    // RefreshActiveCellViews or ReloadData.
    if (std::any_of(active_.begin(), active_.end(), [&](ListCellView* c) { return c->dataIndex == i; })) continue;
    ListCellView* cell = src->GetCellView(*this, i, i);
    // A null cell leaves a gap, and the index is asked for again at the next update that is not
    // skipped.
    if (!cell) continue;
    cell->dataIndex = i;
    cell->cellIndex = i;
    cell->active = true;
    Place(cell, i);
    active_.push_back(cell);
    cellViewVisibilityChanged.Invoke(cell);
  }
  // New cells were appended at the end, also when scrolling back, so order by index has to be
  // restored.
  std::sort(active_.begin(), active_.end(), [](ListCellView* a, ListCellView* b) { return a->dataIndex < b->dataIndex; });
  live_.assign(active_.begin(), active_.end());
  first_ = first, last_ = last;
}

void RecyclingListView::RefreshActiveCellViews() {
  Prune();
  for (ListCellView* cell : active_) cell->RefreshCellView();
}

void RecyclingListView::JumpToDataIndex(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= numberOfCells()) return;
  // Clamped near the end: in a list with offsets 10, 115, 220 and 130 to scroll, jumping to cell 2
  // stops at 130.
  set_scrollPosition(offsets_[dataIndex]);
}

void RecyclingListView::LateUpdate() { UpdateVisible(false); }

void RecyclingListView::OnDestroy() {
  active_.clear();
  live_.clear();
  spare_.clear();
}

}  // namespace platform::ui
