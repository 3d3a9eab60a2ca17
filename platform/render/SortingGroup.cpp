/*
 * Holds a group's sorting settings and the process-wide counters behind generation() and
 * anyEnabled(). Enabling, disabling and destroying a group move the generation on; the layer's
 * value is looked up on demand and cached.
 */
#include "platform/render/SortingGroup.h"

#include <atomic>

#include "platform/render/SortingLayers.h"

namespace platform::render {

namespace {

std::atomic<uint32_t> groupGeneration{1};
std::atomic<uint64_t> nextGroupId{1};
std::atomic<int> enabledGroups{0};

void Bump() { groupGeneration.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

SortingGroup::SortingGroup() : id_(nextGroupId.fetch_add(1, std::memory_order_relaxed)) {}

// A copy gets its own id and starts uncounted, even when the source is enabled.
SortingGroup::SortingGroup(const SortingGroup& o)
    : Behaviour(o), sortingLayerName_(o.sortingLayerName_), sortingOrder_(o.sortingOrder_),
      id_(nextGroupId.fetch_add(1, std::memory_order_relaxed)) {}

void SortingGroup::set_sortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  layerGeneration_ = 0;
}

int SortingGroup::sortingLayerValue() const {
  const uint32_t g = SortingLayers::generation();
  if (layerGeneration_ != g) {
    layerValue_ = SortingLayers::ValueOf(sortingLayerName_);
    layerGeneration_ = g;
  }
  return layerValue_;
}

void SortingGroup::OnEnable() {
  // The flag lets repeated calls count this group once, so the total stays balanced.
  if (!counted_) counted_ = true, enabledGroups.fetch_add(1, std::memory_order_relaxed);
  Bump();
}

void SortingGroup::OnDisable() {
  if (counted_) counted_ = false, enabledGroups.fetch_sub(1, std::memory_order_relaxed);
  Bump();
}

// Takes a still enabled group off the count; after an earlier OnDisable only the generation
// changes.
void SortingGroup::OnDestroy() { OnDisable(); }

bool SortingGroup::anyEnabled() { return enabledGroups.load(std::memory_order_relaxed) > 0; }

uint32_t SortingGroup::generation() { return groupGeneration.load(std::memory_order_relaxed); }

}  // namespace platform::render
