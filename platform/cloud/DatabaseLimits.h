#pragma once
// What one database write may hold, checked before anything is stored: how deep a path with its
// value may reach, how long a key and a text may be, and how big one written value may be. The
// tree and everything that walks it rely on the depth bound (their recursion stays shallow).

#include <cstddef>

namespace platform::cloud {

struct DatabaseLimits {
  static constexpr size_t kMaxDepth = 32;            // keys from the root to the deepest leaf
  static constexpr size_t kMaxKeyBytes = 768;
  static constexpr size_t kMaxTextBytes = 1u << 20;  // one text value
  static constexpr size_t kMaxWriteBytes = 4u << 20; // one written value, keys and texts counted
};

}  // namespace platform::cloud
