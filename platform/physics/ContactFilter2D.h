#pragma once
// Which colliders a query or a moving body takes: by the layer of the collider's object (a mask
// of LayerBit values), by tag (empty: any), and whether trigger areas count.

#include <cstdint>
#include <string>
#include <utility>

namespace platform::physics {

class Collider2D;

constexpr uint32_t kAllLayers = ~0u;
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

struct ContactFilter2D {
  uint32_t layerMask = kAllLayers;
  bool includeTriggers = true;
  std::string tag;

  static ContactFilter2D Layers(uint32_t mask, bool includeTriggers = true) { return {mask, includeTriggers, {}}; }
  static ContactFilter2D Tagged(std::string tag) { return {kAllLayers, true, std::move(tag)}; }
  bool Accepts(const Collider2D& c) const;
};

}  // namespace platform::physics
