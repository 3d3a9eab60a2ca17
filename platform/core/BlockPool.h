#pragma once
// Small heap blocks recycled per thread: a freed block waits on its size class's free list for the
// next allocation of that class, so objects made and dropped every few frames (routine frames,
// tween plugins, routine states) stop reaching the heap once the loop has warmed up. Blocks over
// kMaxBlock go to the heap as usual. A block may be freed on another thread than the one that made it.

#include <cstddef>
#include <new>

namespace platform {

class BlockPool {
 public:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kMaxBlock = 512;

  static void* Allocate(std::size_t bytes);
  // `bytes` is the size given to Allocate.
  static void Free(void* block, std::size_t bytes) noexcept;
  // Blocks waiting on this thread's free lists.
  static std::size_t Spare();
};

// An allocator for std::allocate_shared and containers that takes its blocks from BlockPool.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT
  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

// Class-level operator new/delete through BlockPool; a polymorphic base with a virtual destructor
// gets the most derived size back on delete.
struct PooledNew {
  static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
  static void operator delete(void* p, std::size_t bytes) noexcept { BlockPool::Free(p, bytes); }
};

}  // namespace platform
