#pragma once
// Counts heap allocations made through operator new in this test program (AllocationCounter.cpp
// replaces it), to check that a steady path allocates nothing.

#include <cstdint>

namespace nav_test {

// Allocations so far on this thread.
int64_t Allocations();

}  // namespace nav_test
