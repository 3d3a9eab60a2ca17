/*
 * Hands out process-wide type slots and stores, replaces and destroys services by slot. services_
 * serves lookups while owned_ keeps ownership in creation order, so both must change together.
 */
#include "platform/core/ServiceRegistry.h"

#include <atomic>

namespace platform {

namespace detail {
int NextTypeSlot() {
  static std::atomic<int> next{0};
  return next.fetch_add(1);
}
}  // namespace detail

ServiceRegistry::~ServiceRegistry() { Clear(); }

void ServiceRegistry::Clear() {
  singletons_.clear();
  // Newest first; a service being destroyed may still look up older ones.
  while (!owned_.empty()) {
    Owned last = std::move(owned_.back());
    owned_.pop_back();
    // Cleared before the service is destroyed, so a lookup of its type from its own destructor
    // gives null.
    services_[last.slot] = nullptr;
    last.service.reset();
  }
  services_.clear();
}

void ServiceRegistry::Put(int slot, void* raw, std::unique_ptr<Service> owned) {
  if (slot >= static_cast<int>(services_.size())) services_.resize(slot + 1, nullptr);
  for (auto it = owned_.begin(); it != owned_.end(); ++it)
    if (it->slot == slot) {
      owned_.erase(it);
      break;
    }
  services_[slot] = raw;
  owned_.push_back({slot, std::move(owned)});
}

}  // namespace platform
