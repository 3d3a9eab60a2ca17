#pragma once
// A hash index from hashes to slots of a caller's array, stored flat (open addressing, linear
// probing, at most half full, 8 bytes a cell), so that a lookup reads one or two cache lines
// where a node-based map chases pointers. Only the low 32 bits of a hash are kept: the caller
// confirms a candidate slot's key itself. Grows by doubling (allocating only then); Erase keeps
// probe runs unbroken by shifting back.

#include <cstdint>
#include <vector>

namespace platform::render {

class SlotIndex {
 public:
  // Calls `same(slot)` for each slot stored under `hash` until it returns true; -1 when none.
  template <class Same>
  int Find(uint64_t hash, Same&& same) const {
    if (cells_.empty()) return -1;
    const auto h = static_cast<uint32_t>(hash);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      const Cell& c = cells_[i];
      if (c.slot < 0) return -1;
      if (c.hash == h && same(c.slot)) return c.slot;
    }
  }
  void Insert(uint64_t hash, int slot);
  // Room for `n` slots without growing.
  void Reserve(size_t n);
  // Removes the cell of `slot` (stored under `hash`).
  void Erase(uint64_t hash, int slot);
  size_t size() const { return count_; }
  void Clear();

 private:
  struct Cell {
    uint32_t hash = 0;  // the low bits
    int32_t slot = -1;
  };
  void Place(uint32_t hash, int slot);
  void Grow();

  std::vector<Cell> cells_;
  size_t mask_ = 0, count_ = 0;
};

}  // namespace platform::render
