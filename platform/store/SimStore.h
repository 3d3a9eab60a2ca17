#pragma once
// The simulated store. Products are those the game asks for that the catalogue sells (others are
// unavailable); a purchase ends with the next scripted outcome (success unless queued otherwise).
// Each delivered purchase gets a receipt line in <dataDir>/store_receipts.jsonl. Recorded in the
// trace: "purchase <product> SUCCESS|FAIL|CANCEL|PENDING|RESTORED|REDELIVERED".

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/DelayedCalls.h"
#include "platform/store/ReceiptLog.h"
#include "platform/store/Store.h"
#include "platform/store/StoreCatalog.h"

namespace platform::store {

enum class PurchaseOutcome { Success, Failure, Cancel, Pending };

class SimStore : public Store {
 public:
  explicit SimStore(App& app);
  static SimStore& Of(App& app);

  bool initialized() const override { return initialized_; }
  const Product* GetProduct(std::string_view id) const override;
  void InitiatePurchase(std::string_view productId) override;

  // Scripting.
  void SetCatalog(StoreCatalog catalog) {
    catalog_ = std::move(catalog);
    catalogLoaded_ = true;
  }
  // nullopt: initialisation succeeds. `frames`: how long it takes (a very large number: never).
  void SetInitializeOutcome(std::optional<InitializationFailureReason> failure, int frames = 1);
  void QueuePurchaseOutcome(PurchaseOutcome o) { outcomes_.push_back(o); }
  // Ends a pending purchase with `o` (not Pending).
  void ResolvePending(PurchaseOutcome o);
  // A purchase the store delivers while none was started (bought elsewhere, delayed payment).
  void DeliverUnrequested(std::string_view productId);
  // Delivers the last delivered purchase again, same transaction and receipt (as a store does when
  // the app ended before it heard the purchase).
  void RedeliverLast();
  void SetRestoreWorks(bool works) { restoreWorks_ = works; }
  const std::optional<std::string>& pending() const { return pending_; }
  const ReceiptLog& receipts() const { return receipts_; }

 private:
  void BeginInitialize(std::vector<ProductDefinition> products) override;
  void BeginRestore(std::function<void(bool ok)> done) override;
  void FinishInitialize(std::vector<ProductDefinition> products);
  Product MakeProduct(const ProductDefinition& d, const std::set<std::string>& owned) const;
  Product* Find(std::string_view id);
  PurchaseOutcome NextOutcome();
  void Complete(const std::string& id, PurchaseOutcome outcome);
  void Deliver(Product& product, bool restored, std::string_view traceWord);
  void Fail(const Product& product, PurchaseFailureReason reason);
  void FailLater(std::string_view id, PurchaseFailureReason reason);

  App& app_;
  device::DelayedCalls calls_;
  StoreCatalog catalog_;
  ReceiptLog receipts_;
  std::vector<Product> products_;
  std::deque<PurchaseOutcome> outcomes_;
  std::optional<InitializationFailureReason> initFailure_;
  int initFrames_ = 1;
  bool catalogLoaded_ = false, initialized_ = false, purchasing_ = false, restoreWorks_ = true;
  std::optional<std::string> pending_;
  std::optional<PurchaseEvent> lastDelivered_;
};

}  // namespace platform::store
