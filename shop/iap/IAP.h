#pragma once
// The in-app purchase wrapper over the platform's store: starts the store with the app's product
// list when it starts, shows local prices, buys one product at a time and answers the buying
// screen once. A purchase is granted only for the product asked for; a delivery of another
// product, or one while nothing is being bought (an interrupted or deferred payment), is granted
// by its own product id. Every transaction is granted at most once (the granted ones are kept in
// stored settings), and the log names product ids, never receipts.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/store/StoreTypes.h"
#include "records/shop/ShopInfo.h"

namespace brisora {

class IAP : public platform::Behaviour<IAP> {
 public:
  using Success = std::function<void(const platform::store::PurchaseEvent&)>;
  using Fail = std::function<void()>;
  static constexpr const char* kGrantedKey = "iap_granted_transactions";
  static constexpr size_t kGrantedKept = 256;
  static constexpr const char* kNoAdsProduct = "brisora_no_ads";
  static constexpr int kNoAdsCrystals = 300;

  static IAP* instance();

  std::vector<SOItem> packageList;  // set in the scene
  bool isPaying = false;            // a purchase started by the player runs (set by the buying screens)
  std::string lastBuyProductId;
  std::optional<platform::store::PurchaseEvent> lastArgs;
  std::function<void(bool)> restoreSuccessAction;

  const std::vector<SOItem>& PackageList() const { return packageList; }
  bool IsPaying() const { return isPaying; }
  // A purchase is with the store (a new BuyProduct is refused until it ends).
  bool StoreBusy() const { return !asked_.empty(); }
  bool IsInitialized() const;
  // The store's product once the store runs; null before.
  const platform::store::Product* GetProduct(std::string_view productId) const;
  // "<local price> <ISO code>"; none before the store runs or for an unknown product.
  std::optional<std::string> PriceText(std::string_view productId) const;
  const SOItem* GetSOItem(int type, int id, int quantity) const;
  // The crystals a crystal pack of that product id gives; 0 for other products.
  int CrystalsOf(std::string_view productId) const;

  // Buys the row of `info`; exactly one of the callbacks runs later (fail at once without a row).
  // While a purchase is with the store a second one is refused: neither callback runs.
  void BuyProduct(const ShopInfo& info, Success success, Fail fail);
  void BuyItem(const SOItem& item, Success success, Fail fail);
  void RestorePurchases(std::function<void(bool)> callback);

  // Gives what a product grants when no buying screen takes it: crystals of a crystal pack, the
  // advertisement-free mode with its crystals, the contents of a package (then marked bought).
  // False for a product without such a grant.
  bool GrantByProductId(std::string_view productId);
  // Products of rows the wrapper cannot grant itself (rows other screens added, SHOP_TYPE_NONE):
  // set by the composition root; true when it took the product.
  std::function<bool(std::string_view productId)> grantOther;

  void Start() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartInit();
  void InitializePurchasing();
  void BuyProductID(const std::string& productId);
  void ProcessPurchase(const platform::store::PurchaseEvent& event);
  void OnPurchaseFailed(const platform::store::Product& product, platform::store::PurchaseFailureReason reason);
  void EndPurchase(bool ok, const platform::store::PurchaseEvent* event);
  bool GrantPackage(int productCode);
  bool WasGranted(const std::string& transaction) const;
  void MarkGranted(const std::string& transaction);

  bool storeAsked_ = false;
  std::string asked_;  // the product id with the store now
  Success actionSuccess_;
  Fail actionFail_;
};

}  // namespace brisora
