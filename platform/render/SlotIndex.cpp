/*
 * Keeps hash and slot pairs in one flat array whose size is a power of two, so masking wraps a
 * probe.
 */
#include "platform/render/SlotIndex.h"

namespace platform::render {

void SlotIndex::Insert(uint64_t hash, int slot) {
  // Staying at most half full leaves empty cells to end each probe: with 64 cells, the 33rd insert
  // doubles first.
  if ((count_ + 1) * 2 > cells_.size()) Grow();
  Place(static_cast<uint32_t>(hash), slot);
}

void SlotIndex::Reserve(size_t n) {
  while (cells_.size() < 2 * n) Grow();
}

void SlotIndex::Place(uint32_t hash, int slot) {
  size_t i = hash & mask_;
  while (cells_[i].slot >= 0) i = (i + 1) & mask_;
  cells_[i] = {hash, slot};
  ++count_;
}

void SlotIndex::Erase(uint64_t hash, int slot) {
  if (cells_.empty()) return;
  size_t i = static_cast<uint32_t>(hash) & mask_;
  while (cells_[i].slot != slot) {
    if (cells_[i].slot < 0) return;
    i = (i + 1) & mask_;
  }
  // Shift later cells of the run back into the hole when their home is at or before it.
  for (size_t j = (i + 1) & mask_; cells_[j].slot >= 0; j = (j + 1) & mask_) {
    const size_t home = cells_[j].hash & mask_;
    // Distances wrap with the mask. With the hole at 6 and j at 7, home 5 gives 2 >= 1 and moves;
    // home 7 gives 0 and stays.
    if (((j - home) & mask_) >= ((j - i) & mask_)) {
      cells_[i] = cells_[j];
      i = j;
    }
  }
  cells_[i] = {};
  --count_;
}

void SlotIndex::Clear() {
  cells_.clear();
  mask_ = count_ = 0;
}

void SlotIndex::Grow() {
  std::vector<Cell> old;
  old.swap(cells_);
  cells_.assign(old.empty() ? 64 : old.size() * 2, Cell{});
  mask_ = cells_.size() - 1;
  // Place counts each cell again.
  count_ = 0;
  for (const Cell& c : old)
    if (c.slot >= 0) Place(c.hash, c.slot);
}

}  // namespace platform::render
