#pragma once
// Names one path request of a PathFinder, to cancel it or ask whether it is pending. A default
// handle names none; a handle of an answered or cancelled request names none either.

#include <cstdint>

namespace platform::nav {

struct PathHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no request
  bool valid() const { return generation != 0; }
  bool operator==(const PathHandle&) const = default;
};

}  // namespace platform::nav
