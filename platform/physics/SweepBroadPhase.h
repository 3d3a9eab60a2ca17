#pragma once
// Broad phase over boxes: sorted by left edge, so that a query looks only at boxes whose left
// edge lies within the widest box's width of its own range. Boxes wider than `wideSpan` are kept
// apart and always looked at, so that a few large areas (the ground) do not widen every query.
// Update keeps the last order and re-sorts by insertion (boxes move little from one update to
// the next); it allocates nothing once its buffers have grown.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Bounds2D.h"

namespace platform::physics {

class SweepBroadPhase {
 public:
  static constexpr float kDefaultWideSpan = 16;

  // The boxes by index, kept by the caller until the next update; `reordered` when indices no
  // longer name the boxes they named before.
  void Update(std::span<const Bounds2D> boxes, bool reordered);
  // Calls fn(index) for every box that overlaps `query` (and only those).
  template <class Fn>
  void Query(const Bounds2D& query, Fn&& fn) const;

  float wideSpan() const { return wideSpan_; }
  void set_wideSpan(float span) { wideSpan_ = span; }

 private:
  size_t FirstLeftBeyond(float x) const;
  void Rebuild();

  float wideSpan_ = kDefaultWideSpan, sortedSpan_ = kDefaultWideSpan;
  std::span<const Bounds2D> boxes_;
  std::vector<int32_t> sorted_, wide_;  // the narrow boxes by left edge; the wide ones
  std::vector<float> left_;             // the sorted boxes' left edges
  float widest_ = 0;                    // of the narrow boxes
};

template <class Fn>
void SweepBroadPhase::Query(const Bounds2D& query, Fn&& fn) const {
  for (int32_t i : wide_)
    if (boxes_[i].Overlaps(query)) fn(i);
  const float reach = query.min.x - widest_;
  for (size_t k = FirstLeftBeyond(query.max.x); k-- > 0 && left_[k] >= reach;)
    if (boxes_[sorted_[k]].Overlaps(query)) fn(sorted_[k]);
}

}  // namespace platform::physics
