/*
 * Connects the game's listener to the store implementation. Both Initialize forms attach the
 * listener before starting, so it is in place for any answer.
 */
#include "platform/store/Store.h"

#include "platform/device/ServiceOf.h"
#include "platform/store/SimStore.h"

namespace platform::store {

Store& Store::Instance() { return Of(App::Current()); }
Store& Store::Of(App& app) { return device::ServiceOf<Store, SimStore>(app); }

Subscription Store::Initialize(std::vector<ProductDefinition> products, StoreListener listener) {
  const uint64_t id = Listen(Owner(), std::move(listener));
  BeginInitialize(std::move(products));
  // Lets the subscription outlive the store: its callback then does nothing.
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, id] {
    // An old subscription ending must not detach a listener set by a later Initialize, which has a
    // higher id.
    if (!alive.expired() && id == listenerId_) listener_ = {};
  });
}

void Store::Initialize(std::vector<ProductDefinition> products, Owner owner, StoreListener listener) {
  Listen(std::move(owner), std::move(listener));
  BeginInitialize(std::move(products));
}

uint64_t Store::Listen(Owner owner, StoreListener listener) {
  listener_ = std::move(listener);
  listenerOwner_ = std::move(owner);
  return ++listenerId_;
}

}  // namespace platform::store
