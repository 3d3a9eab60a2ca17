/*
 * Plays a store's part on a frame delay. Initialising matches the requested products against the
 * catalogue and the receipt log; a purchase then takes a scripted outcome and ends in Complete,
 * which delivers, fails or parks it. Requests queue their answer in calls_, so the listener hears
 * it through Tell after the request has returned. One purchase runs at a time, guarded by
 * purchasing_.
 */
#include "platform/store/SimStore.h"

#include <algorithm>

#include "platform/data/Guid.h"
#include "platform/data/Json.h"
#include "platform/device/ServiceOf.h"

namespace platform::store {

SimStore::SimStore(App& app) : app_(app), calls_(app), receipts_(app.config().dataDir / ReceiptLog::kFileName) {}

SimStore& SimStore::Of(App& app) { return device::SimOf<SimStore, Store>(app); }

void SimStore::SetInitializeOutcome(std::optional<InitializationFailureReason> failure, int frames) {
  initFailure_ = failure;
  initFrames_ = frames;
}

void SimStore::BeginInitialize(std::vector<ProductDefinition> products) {
  // A catalogue given through SetCatalog sets the flag too, so the resource doesn't replace it.
  if (!catalogLoaded_) catalog_ = StoreCatalog::Load(app_);
  catalogLoaded_ = true;
  calls_.AfterFrames(initFrames_,
                     [this, products = std::move(products)]() mutable { FinishInitialize(std::move(products)); });
}

void SimStore::FinishInitialize(std::vector<ProductDefinition> products) {
  if (!initFailure_) {
    // Read when initialisation finishes, so receipts written during the delay count.
    const std::set<std::string> owned = receipts_.Owned();
    products_.clear();
    for (const ProductDefinition& d : products) products_.push_back(MakeProduct(d, owned));
    const bool any =
        std::any_of(products_.begin(), products_.end(), [](const Product& p) { return p.availableToPurchase; });
    // One sellable product is enough to succeed; this reason is for none at all.
    if (!any) initFailure_ = InitializationFailureReason::NoProductsAvailable;
  }
  if (initFailure_) {
    products_.clear();
    Tell(&StoreListener::onInitializeFailed, *initFailure_);
    return;
  }
  initialized_ = true;
  Tell(&StoreListener::onInitialized);
}

// A product missing from the catalogue is still listed, but without metadata and not available to
// purchase.
Product SimStore::MakeProduct(const ProductDefinition& d, const std::set<std::string>& owned) const {
  Product p;
  p.definition = d;
  if (p.definition.storeSpecificId.empty()) p.definition.storeSpecificId = d.id;
  if (const CatalogEntry* entry = catalog_.Find(d.id)) {
    p.metadata = catalog_.Metadata(*entry);
    p.availableToPurchase = true;
  }
  // Consumables can be bought again, so an old receipt doesn't mark them as owned.
  p.hasReceipt = d.type != ProductType::Consumable && owned.count(d.id) > 0;
  return p;
}

const Product* SimStore::GetProduct(std::string_view id) const {
  // Products are hidden until initialisation has succeeded.
  if (!initialized_) return nullptr;
  for (const Product& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

Product* SimStore::Find(std::string_view id) { return const_cast<Product*>(GetProduct(id)); }

PurchaseOutcome SimStore::NextOutcome() {
  if (outcomes_.empty()) return PurchaseOutcome::Success;
  const PurchaseOutcome o = outcomes_.front();
  outcomes_.pop_front();
  return o;
}

void SimStore::InitiatePurchase(std::string_view productId) {
  const Product* p = GetProduct(productId);
  // Checked before the product, since GetProduct also returns null at this stage and would give
  // the wrong reason.
  if (!initialized_) return FailLater(productId, PurchaseFailureReason::PurchasingUnavailable);
  if (purchasing_) return FailLater(productId, PurchaseFailureReason::ExistingPurchasePending);
  if (!p || !p->availableToPurchase) return FailLater(productId, PurchaseFailureReason::ProductUnavailable);
  if (p->hasReceipt) return FailLater(productId, PurchaseFailureReason::DuplicateTransaction);
  purchasing_ = true;
  // The outcome is taken from the queue now, and only for an accepted purchase, so refused ones
  // don't use up the script.
  calls_.NextFrame([this, id = std::string(productId), outcome = NextOutcome()] { Complete(id, outcome); });
}

void SimStore::Complete(const std::string& id, PurchaseOutcome outcome) {
  Product* p = Find(id);
  if (!p) return;
  switch (outcome) {
    case PurchaseOutcome::Success:
      // Cleared before the listener is told, so it can start another purchase from its callback.
      purchasing_ = false;
      pending_.reset();
      Deliver(*p, false, "SUCCESS");
      break;
    case PurchaseOutcome::Failure:
      purchasing_ = false;
      pending_.reset();
      Fail(*p, PurchaseFailureReason::PaymentDeclined);
      break;
    case PurchaseOutcome::Cancel:
      purchasing_ = false;
      pending_.reset();
      Fail(*p, PurchaseFailureReason::UserCancelled);
      break;
    case PurchaseOutcome::Pending:
      // purchasing_ stays set, so other purchases fail with ExistingPurchasePending until
      // ResolvePending ends this one.
      pending_ = id;
      app_.trace().Emit("purchase", id + " PENDING");
      break;
  }
}

void SimStore::ResolvePending(PurchaseOutcome o) {
  if (!pending_ || o == PurchaseOutcome::Pending) return;
  calls_.NextFrame([this, id = *pending_, o] { Complete(id, o); });
}

// A new purchase gets a fresh transaction and receipt; a restored one keeps what the product
// holds. Both are logged and remembered for RedeliverLast before the listener runs.
void SimStore::Deliver(Product& product, bool restored, std::string_view traceWord) {
  if (!restored) {
    std::string transaction = data::Guid::NewGuidText();
    product.transactionId = transaction;
    product.receipt = data::JsonDump(data::OrderedJson{
        {"Store", "BrisoraSim"}, {"TransactionID", transaction}, {"Payload", product.definition.storeSpecificId}});
    // Ownership shows at once: buying the same non-consumable again fails with
    // DuplicateTransaction.
    product.hasReceipt = product.definition.type != ProductType::Consumable;
  }
  const PurchaseEvent event{product, restored};
  lastDelivered_ = event;
  receipts_.Append(event);
  app_.trace().Emit("purchase", product.definition.id + " " + std::string(traceWord));
  Tell(&StoreListener::processPurchase, event);
}

void SimStore::Fail(const Product& product, PurchaseFailureReason reason) {
  app_.trace().Emit("purchase",
                    product.definition.id + (reason == PurchaseFailureReason::UserCancelled ? " CANCEL" : " FAIL"));
  Tell(&StoreListener::onPurchaseFailed, product, reason);
}

// Copies the product into the queued call, so the answer doesn't depend on products_ staying as it
// is. An unknown id gets a bare product carrying just that id.
void SimStore::FailLater(std::string_view id, PurchaseFailureReason reason) {
  Product unknown;
  if (const Product* p = GetProduct(id)) {
    unknown = *p;
  } else {
    unknown.definition.id = unknown.definition.storeSpecificId = std::string(id);
  }
  calls_.NextFrame([this, unknown, reason] { Fail(unknown, reason); });
}

// Leaves purchasing_ and pending_ alone, so it can arrive while another purchase is under way; an
// id not found is ignored.
void SimStore::DeliverUnrequested(std::string_view productId) {
  calls_.NextFrame([this, id = std::string(productId)] {
    if (Product* p = Find(id)) Deliver(*p, false, "SUCCESS");
  });
}

// Skips Deliver, so no new receipt line is written.
void SimStore::RedeliverLast() {
  calls_.NextFrame([this] {
    if (!lastDelivered_) return;
    const PurchaseEvent event = *lastDelivered_;
    app_.trace().Emit("purchase", event.product.definition.id + " REDELIVERED");
    Tell(&StoreListener::processPurchase, event);
  });
}

void SimStore::BeginRestore(std::function<void(bool ok)> done) {
  // Decided at the call, not when the answer runs: a later SetRestoreWorks doesn't affect this
  // restore.
  const bool runs = initialized_ && restoreWorks_;
  calls_.NextFrame([this, runs, done = std::move(done)] {
    if (runs) {
      for (Product& p : products_)
        if (p.hasReceipt) Deliver(p, true, "RESTORED");
    }
    // Runs after the restored products have been delivered, and also when the restore didn't run.
    if (done) done(runs);
  });
}

}  // namespace platform::store
