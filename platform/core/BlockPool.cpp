#include "platform/core/BlockPool.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRISORA_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BRISORA_POOL_ASAN 1
#endif
#ifdef BRISORA_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

namespace {

constexpr std::size_t kClasses = BlockPool::kMaxBlock / BlockPool::kGrain;

std::size_t ClassOf(std::size_t bytes) { return bytes ? (bytes - 1) / BlockPool::kGrain : 0; }
constexpr std::size_t SizeOf(std::size_t c) { return (c + 1) * BlockPool::kGrain; }

// A waiting block is poisoned under the address sanitizer, so a use after free still shows.
void Poison([[maybe_unused]] void* b, [[maybe_unused]] std::size_t c) {
#ifdef BRISORA_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(b, SizeOf(c));
#endif
}
void Unpoison([[maybe_unused]] void* b, [[maybe_unused]] std::size_t c) {
#ifdef BRISORA_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(b, SizeOf(c));
#endif
}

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
    for (std::size_t c = 0; c < kClasses; ++c)
      while (FreeBlock* b = tLists.head[c]) {
        Unpoison(b, c);
        tLists.head[c] = b->next;
        ::operator delete(b);
      }
    tLists.spare = 0;
    tLists.closed = true;
  }
};
thread_local Closer tCloser;

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
  if (bytes > kMaxBlock) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  if (FreeBlock* b = tLists.head[c]) {
    Unpoison(b, c);
    tLists.head[c] = b->next;
    --tLists.spare;
    return b;
  }
  return ::operator new(SizeOf(c));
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
  Poison(b, c);
  ++tLists.spare;
}

std::size_t BlockPool::Spare() { return tLists.spare; }

}  // namespace platform
