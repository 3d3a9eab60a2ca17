/*
 * Replaces the global operator new and delete with malloc and free, counting each call of new in a
 * thread-local counter that Allocations reads.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t t_allocations = 0;

}  // namespace

namespace nav_test {

int64_t Allocations() { return t_allocations; }

}  // namespace nav_test

void* operator new(std::size_t size) {
  ++t_allocations;
  // malloc(0) may return null, which would look like a failure, so a zero size asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
