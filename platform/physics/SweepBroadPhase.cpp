/*
 * Keeps the indices of narrow boxes sorted by left edge and those wider than wideSpan_ in a
 * separate list. Update repairs the previous order where it can and otherwise calls Rebuild, then
 * refills left_, which matches sorted_ position by position, and widest_.
 */
#include "platform/physics/SweepBroadPhase.h"

#include <algorithm>

namespace platform::physics {

void SweepBroadPhase::Update(std::span<const Bounds2D> boxes, bool reordered) {
  const bool rebuild = reordered || boxes.size() != boxes_.size() || wideSpan_ != sortedSpan_;
  boxes_ = boxes;
  // The same boxes as before: re-sort the narrow ones by insertion (they are nearly sorted),
  // unless one became wide or narrow.
  bool sameKinds = !rebuild;
  for (size_t k = 0; sameKinds && k < wide_.size(); ++k) sameKinds = boxes_[wide_[k]].width() > wideSpan_;
  if (sameKinds) {
    for (size_t k = 0; k < sorted_.size(); ++k) {
      const int32_t i = sorted_[k];
      if (!(boxes_[i].width() <= wideSpan_)) {
        // The half-done pass can be dropped, because Rebuild clears both lists.
        sameKinds = false;
        break;
      }
      size_t j = k;
      // Shifts larger left edges up by one: 1, 4, 3 becomes 1, 3, 4 in a single move.
      for (; j > 0 && boxes_[i].min.x < boxes_[sorted_[j - 1]].min.x; --j) sorted_[j] = sorted_[j - 1];
      sorted_[j] = i;
    }
  }
  if (!sameKinds) Rebuild();
  left_.resize(sorted_.size());
  widest_ = 0;
  for (size_t k = 0; k < sorted_.size(); ++k) {
    const Bounds2D& b = boxes_[sorted_[k]];
    left_[k] = b.min.x;
    widest_ = std::max(widest_, b.width());
  }
}

void SweepBroadPhase::Rebuild() {
  sorted_.clear();
  wide_.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(boxes_.size()); ++i)
    (boxes_[i].width() > wideSpan_ ? wide_ : sorted_).push_back(i);
  std::sort(sorted_.begin(), sorted_.end(), [this](int32_t a, int32_t b) { return boxes_[a].min.x < boxes_[b].min.x; });
  sortedSpan_ = wideSpan_;
}

size_t SweepBroadPhase::FirstLeftBeyond(float x) const {
  // Counts the left edges at or below x: for 1, 3, 3, 5 and x = 3 it gives 3.
  return static_cast<size_t>(std::upper_bound(left_.begin(), left_.end(), x) - left_.begin());
}

}  // namespace platform::physics
