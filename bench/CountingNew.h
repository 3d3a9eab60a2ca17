#pragma once
// Replaces the global operator new/delete of a benchmark program with ones that count allocations,
// so a benchmark can fail when its per-frame path allocates. Include from the program's one source.

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};
// While set, each allocation writes its stack to stderr (to find what a steady frame allocates).
inline std::atomic<bool> gAllocationStacks{false};

inline void WriteAllocationStack(std::size_t size) noexcept {
  thread_local bool inside = false;  // backtrace() may allocate on its first call
  if (inside) return;
  inside = true;
  void* frames[48];
  const int n = backtrace(frames, 48);
  char line[64];
  const int len = __builtin_snprintf(line, sizeof line, "== allocation of %zu bytes\n", size);
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line, static_cast<std::size_t>(len));
  for (int i = 2; i < n; ++i) {  // module and offset, for addr2line
    Dl_info info{};
    const bool known = dladdr(frames[i], &info) != 0 && info.dli_fname;
    const auto offset = reinterpret_cast<char*>(frames[i]) - (known ? static_cast<char*>(info.dli_fbase) : nullptr) - 1;
    char frame[512];
    const int l = __builtin_snprintf(frame, sizeof frame, "%s 0x%zx\n", known ? info.dli_fname : "?",
                                     static_cast<std::size_t>(offset));
    written = write(STDERR_FILENO, frame, static_cast<std::size_t>(l));
  }
  inside = false;
}

// Every plain, array and nothrow form goes through malloc and free, so whichever form frees a block
// (the standard library frees nothrow blocks with the plain delete) pairs with the one that made it.
inline void* CountedAllocation(std::size_t size) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (gAllocationStacks.load(std::memory_order_relaxed)) WriteAllocationStack(size);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
  if (void* p = CountedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // pairs with the malloc above
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// The allocations of the measured part of each frame, reported as "allocs_per_frame".
struct FrameAllocations {
  long allocations = 0, frames = 0;

  template <class Step>
  decltype(auto) Count(Step&& step) {
    ++frames;
    const long before = gAllocations.load();
    struct Tally {
      FrameAllocations& self;
      long before;
      ~Tally() { self.allocations += gAllocations.load() - before; }
    } tally{*this, before};
    return step();
  }
  double PerFrame() const { return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0; }
};
