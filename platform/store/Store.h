#pragma once
// The in-app store as the game calls it: initialise with the app's products and a listener, look
// products up (availability, local price), purchase, restore. Answers come through the listener
// on the main loop, in a later frame.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Subscription.h"
#include "platform/store/StoreTypes.h"

namespace platform::store {

class Store : public Service {
 public:
  static Store& Instance();
  static Store& Of(App& app);

  // The listener stays attached while the returned subscription lives (keep it in the owner, so
  // no answer reaches an owner that is gone). A later Initialize replaces the listener.
  [[nodiscard]] virtual Subscription Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
  virtual bool initialized() const = 0;
  // The product of that id once initialised; nullptr otherwise.
  virtual const Product* GetProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  // Owned non-consumables and subscriptions come again through processPurchase (restored), then
  // `done` hears whether the restore ran.
  virtual void RestoreTransactions(std::function<void(bool ok)> done) = 0;
};

}  // namespace platform::store
