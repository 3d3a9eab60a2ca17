/*
 * Tracks a single pending purchase, with buying_ holding the product id that awaits its result.
 * BuyProduct records the id and the callbacks before it turns to the store, which is set up on the
 * first purchase rather than at start. The store's listener reports back through Answer, which
 * clears the record and calls one of the two callbacks.
 */
#include "shop/IAP.h"

#include <utility>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace brisora {

using platform::store::Store;

IAP* IAP::instance() {
  return platform::App::CurrentSingleton<IAP>();
}

void IAP::Awake() { app().services().ClaimSingleton(this); }

void IAP::OnDestroy() { app().services().ReleaseSingleton(this); }

// Type, id and quantity must all match, and the first match wins. The result points into packages,
// so it is good only until that vector changes.
const ShopInfo* IAP::FindPackage(const ShopInfo& info) const {
  for (const ShopInfo& p : packages)
    if (p.Type == info.Type && p.ID == info.ID && p.Quantity == info.Quantity) return &p;
  return nullptr;
}

void IAP::BuyProduct(const ShopInfo& info, std::function<void()> success, std::function<void()> fail) {
  const ShopInfo* package = FindPackage(info);
  if (!package) {
    platform::Log::Warning("IAP: no package of type " + std::to_string(info.Type) + " id " + std::to_string(info.ID) +
                           " quantity " + std::to_string(info.Quantity));
    if (fail) fail();
    return;
  }
  buying_ = package->ProductID;
  success_ = std::move(success);
  fail_ = std::move(fail);
  // While the store is still being set up, nothing is sent from here; onInitialized sends buying_
  // once the store is ready.
  if (Store::Of(app()).initialized()) {
    Store::Of(app()).InitiatePurchase(buying_);
  } else if (!storeAsked_) {
    InitializeStore();
  }
}

void IAP::InitializeStore() {
  storeAsked_ = true;
  std::vector<platform::store::ProductDefinition> products;
  for (const ShopInfo& p : packages) products.push_back({p.ProductID, p.ProductType, ""});
  platform::store::StoreListener listener;
  listener.onInitialized = [this] {
    if (!buying_.empty()) Store::Of(app()).InitiatePurchase(buying_);
  };
  listener.onInitializeFailed = [this](platform::store::InitializationFailureReason) {
    // Cleared so that the next BuyProduct can start the set-up again.
    storeAsked_ = false;
    Answer(buying_, false);
  };
  listener.processPurchase = [this](const platform::store::PurchaseEvent& e) {
    Answer(e.product.definition.id, true);
  };
  listener.onPurchaseFailed = [this](const platform::store::Product& p, platform::store::PurchaseFailureReason) {
    Answer(p.definition.id, false);
  };
  Store::Of(app()).Initialize(std::move(products), this, std::move(listener));
}

void IAP::Answer(const std::string& productId, bool ok) {
  // Results for another product, or with no purchase pending, are dropped.
  if (productId.empty() || productId != buying_) return;
  buying_.clear();
  // The state is emptied before the callback runs, so the callback may start a new purchase
  // without having it wiped afterwards.
  auto done = std::exchange(ok ? success_ : fail_, nullptr);
  success_ = fail_ = nullptr;
  if (done) done();
}

}  // namespace brisora
