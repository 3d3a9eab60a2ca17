#include "platform/core/BlockPool.h"

namespace platform {

namespace {

constexpr std::size_t kClasses = BlockPool::kMaxBlock / BlockPool::kGrain;

struct FreeBlock {
  FreeBlock* next;
};

struct FreeLists {
  FreeBlock* head[kClasses];
  std::size_t spare;
  bool closed;  // the thread is ending: blocks go straight back to the heap
};

constinit thread_local FreeLists tLists{};

// Hands the thread's spare blocks back to the heap when the thread ends.
struct Closer {
  ~Closer() {
    for (FreeBlock*& head : tLists.head)
      while (FreeBlock* b = head) {
        head = b->next;
        ::operator delete(b);
      }
    tLists.spare = 0;
    tLists.closed = true;
  }
};
thread_local Closer tCloser;

std::size_t ClassOf(std::size_t bytes) { return bytes ? (bytes - 1) / BlockPool::kGrain : 0; }

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
  if (bytes > kMaxBlock) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  if (FreeBlock* b = tLists.head[c]) {
    tLists.head[c] = b->next;
    --tLists.spare;
    return b;
  }
  return ::operator new((c + 1) * kGrain);
}

void BlockPool::Free(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kMaxBlock || tLists.closed) {
    ::operator delete(block);
    return;
  }
  (void)&tCloser;  // the thread hands its spare blocks back as it ends
  const std::size_t c = ClassOf(bytes);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = tLists.head[c];
  tLists.head[c] = b;
  ++tLists.spare;
}

std::size_t BlockPool::Spare() { return tLists.spare; }

}  // namespace platform
