#pragma once
// The in-app store as the game calls it: initialise with the app's products and a listener, look
// products up (availability, local price), purchase, restore. Answers come on the main loop, in a
// later frame, to the one listener of the last Initialize. A listener or restore answer given an
// owner is dropped unrun once the owner is gone; the owner-less forms are for callbacks whose
// captures cannot dangle (or a listener whose subscription lives in its owner).

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Owner.h"
#include "platform/core/Subscription.h"
#include "platform/store/StoreTypes.h"

namespace platform::store {

class Store : public Service {
 public:
  static Store& Instance();
  static Store& Of(App& app);

  // The listener stays attached while the returned subscription lives.
  [[nodiscard]] Subscription Initialize(std::vector<ProductDefinition> products, StoreListener listener);
  // The listener stays attached until `owner` is gone (or a later Initialize replaces it).
  void Initialize(std::vector<ProductDefinition> products, Owner owner, StoreListener listener);
  virtual bool initialized() const = 0;
  // The product of that id once initialised; nullptr otherwise.
  virtual const Product* GetProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  // Owned non-consumables and subscriptions come again through processPurchase (restored), then
  // `done` hears whether the restore ran.
  void RestoreTransactions(std::function<void(bool ok)> done) { BeginRestore(std::move(done)); }
  void RestoreTransactions(Owner owner, std::function<void(bool ok)> done) {
    if (done) done = Owned(std::move(owner), std::move(done));
    BeginRestore(std::move(done));
  }

 protected:
  // The facility's side: start initialising (answer through Tell), start a restore.
  virtual void BeginInitialize(std::vector<ProductDefinition> products) = 0;
  virtual void BeginRestore(std::function<void(bool ok)> done) = 0;

  // Calls the listener's `member` with `args`; a listener whose owner is gone is dropped instead.
  template <class Fn, class... A>
  void Tell(Fn StoreListener::*member, A&&... args) {
    if (!listenerOwner_.alive()) {
      listener_ = {};
      listenerOwner_ = {};
      return;
    }
    const Fn fn = listener_.*member;  // the listener may end or replace itself while it runs
    if (fn) fn(std::forward<A>(args)...);
  }

 private:
  uint64_t Listen(Owner owner, StoreListener listener);

  StoreListener listener_;
  Owner listenerOwner_;
  uint64_t listenerId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::store
