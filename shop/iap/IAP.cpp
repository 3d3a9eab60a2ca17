/*
 * Takes a purchase from the buying screen to the store and back. BuyProduct finds the row, BuyItem
 * keeps the callbacks, and BuyProductID puts the product id in asked_ and calls the store, which
 * answers through ProcessPurchase or OnPurchaseFailed. Both end the asked purchase in EndPurchase.
 * asked_ decides whether a delivery belongs to the waiting screen or is granted here by product
 * id, and the stored transaction list filters out repeated deliveries.
 */
#include "shop/iap/IAP.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/analytics/AnalyticsManager.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/device/Attribution.h"
#include "platform/store/Store.h"
#include "online/stores/ShopProductDataContainer.h"
#include "records/online/LocalDataLoader.h"
#include "shop/gacha/FeaturedOfferGetter.h"
#include "shop/iap/NoAdsModule.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

using platform::store::Product;
using platform::store::PurchaseEvent;
using platform::store::Store;

namespace {

constexpr int kCountUpSteps = 10;

void LogEvent(std::string_view name, const std::string& productId) {
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog(name, "product_id", productId);
}

// Missing, unreadable or non-array text counts as an empty list, and entries that are not strings
// are skipped.
std::vector<std::string> ReadGranted() {
  std::vector<std::string> ids;
  const std::string text = LocalDataLoader::Instance().GetLocalStringData(IAP::kGrantedKey);
  if (text.empty()) return ids;
  auto parsed = platform::data::JsonParse(text);
  if (!parsed.ok() || !parsed.value().is_array()) return ids;
  for (const auto& v : parsed.value())
    if (v.is_string()) ids.push_back(v.get<std::string>());
  return ids;
}

void ShowCrystalGain(int count) {
  if (WealthUIManager* display = WealthUIManager::Instance())
    display->IncreaseWealthWithNoEffect(WealthType::CRYSTAL, count, std::max(1, count / kCountUpSteps));
}

}  // namespace

IAP* IAP::instance() { return platform::App::CurrentSingleton<IAP>(); }

void IAP::Awake() {
  // When another instance already holds the singleton the claim fails, and this one removes its
  // whole game object.
  if (!app().services().ClaimSingleton(this)) app().Destroy(gameObject());
}

void IAP::OnDestroy() { app().services().ReleaseSingleton(this); }

void IAP::Start() { StartInit(); }

void IAP::StartInit() {
  if (!Store::Of(app()).initialized()) InitializePurchasing();
}

bool IAP::IsInitialized() const { return Store::Of(const_cast<IAP*>(this)->app()).initialized(); }

void IAP::InitializePurchasing() {
  if (IsInitialized() || storeAsked_) return;
  // Set before the store is called so that a second call does not initialize it again while the
  // answer is pending. A failed start clears it, which lets a later call try again.
  storeAsked_ = true;
  std::vector<platform::store::ProductDefinition> products;
  for (const SOItem& p : packageList) products.push_back({p.ProductID, p.ProductType, ""});
  platform::store::StoreListener listener;
  listener.onInitialized = [] { platform::Log::Info("OnInitialized: PASS"); };
  listener.onInitializeFailed = [this](platform::store::InitializationFailureReason reason) {
    storeAsked_ = false;
    platform::Log::Info("OnInitializeFailed InitializationFailureReason:" + std::string(ReasonName(reason)));
  };
  listener.processPurchase = [this](const PurchaseEvent& e) { ProcessPurchase(e); };
  listener.onPurchaseFailed = [this](const Product& p, platform::store::PurchaseFailureReason r) { OnPurchaseFailed(p, r); };
  Store::Of(app()).Initialize(std::move(products), this, std::move(listener));
}

const Product* IAP::GetProduct(std::string_view productId) const {
  const Store& store = Store::Of(const_cast<IAP*>(this)->app());
  return store.initialized() ? store.GetProduct(productId) : nullptr;
}

std::optional<std::string> IAP::PriceText(std::string_view productId) const {
  const Product* p = GetProduct(productId);
  if (!p || !p->availableToPurchase) return std::nullopt;
  return p->metadata.localizedPriceText + " " + p->metadata.isoCurrencyCode;
}

// Quantity only decides between several rows of the same type and id. A single match is returned
// even if its quantity differs; with several, the first one of the right quantity wins, and null
// means that none has it.
const SOItem* IAP::GetSOItem(int type, int id, int quantity) const {
  std::vector<const SOItem*> rows;
  for (const SOItem& row : packageList)
    if (row.Type == type && row.ID == id) rows.push_back(&row);
  if (rows.size() == 1) return rows.front();
  for (const SOItem* row : rows)
    if (row->Quantity == quantity) return row;
  return nullptr;
}

void IAP::BuyProduct(const ShopInfo& info, Success success, Fail fail) {
  const SOItem* row = GetSOItem(info.Type, info.ID, info.Quantity);
  // The row is looked up before the busy test, so an unknown product calls fail even while another
  // purchase is with the store.
  if (!row) {
    platform::Log::Warning("Null reference exaption : " + std::to_string(info.Type));
    if (fail) fail();
    return;
  }
  if (!asked_.empty()) {  // one purchase at a time: the first keeps its callbacks
    platform::Log::Warning("BuyProduct : " + row->ProductID + " refused, " + asked_ + " is being bought");
    return;
  }
  platform::Log::Info("BuyProduct : " + row->ProductID);
  lastBuyProductId = info.ProductID;
  BuyItem(*row, std::move(success), std::move(fail));
}

void IAP::BuyItem(const SOItem& item, Success success, Fail fail) {
  LogEvent("buy_iap_try", item.ProductID);
  // The callbacks must be stored before BuyProductID runs, since it can fail at once and
  // EndPurchase takes them from these fields.
  actionSuccess_ = std::move(success);
  actionFail_ = std::move(fail);
  BuyProductID(item.ProductID);
}

void IAP::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    platform::Log::Info("BuyProductID FAIL. Not initialized.");
    EndPurchase(false, nullptr);
    return;
  }
  const Product* p = GetProduct(productId);
  if (!p || !p->availableToPurchase) {
    platform::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    EndPurchase(false, nullptr);
    return;
  }
  platform::Log::Info("Purchasing product asychronously: '" + productId + "'");
  // Set before the store is called, so that an answer arriving during the call is already matched
  // to this purchase.
  asked_ = productId;
  Store::Of(app()).InitiatePurchase(productId);
}

// Clears the purchase before calling back, so a callback can start the next BuyProduct without
// being refused and without its new callbacks being wiped here. The event may be null only when ok
// is false.
void IAP::EndPurchase(bool ok, const PurchaseEvent* event) {
  asked_.clear();
  Success success = std::exchange(actionSuccess_, nullptr);
  Fail fail = std::exchange(actionFail_, nullptr);
  if (ok && success) success(*event);
  if (!ok && fail) fail();
}

bool IAP::WasGranted(const std::string& transaction) const {
  const std::vector<std::string> ids = ReadGranted();
  return std::find(ids.begin(), ids.end(), transaction) != ids.end();
}

void IAP::MarkGranted(const std::string& transaction) {
  std::vector<std::string> ids = ReadGranted();
  ids.push_back(transaction);
  // New ids go at the end, so the oldest are dropped from the front: the 257th id pushes out the
  // first. A transaction that has dropped out is no longer recognised.
  if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
  LocalDataLoader::Instance().SaveLocalData(kGrantedKey, platform::data::JsonDump(platform::data::OrderedJson(ids)));
}

void IAP::ProcessPurchase(const PurchaseEvent& event) {
  const std::string& id = event.product.definition.id;
  platform::Log::Info("Purchase Result args: " + id);
  lastArgs = event;
  const std::string& transaction = event.product.transactionId;
  // A repeated delivery of a known transaction stops here and grants nothing. Restored purchases
  // and deliveries without a transaction id skip both this test and the marking below.
  if (!event.restored && !transaction.empty() && WasGranted(transaction)) {
    platform::Log::Info("ProcessPurchase already granted : " + id);
    return;
  }
  if (!event.restored && !transaction.empty()) MarkGranted(transaction);
  // The buying screen's success callback does the granting on this path, so GrantByProductId must
  // not run as well.
  if (!asked_.empty() && id == asked_) {
    LogEvent("buy_iap_success", id);
    EndPurchase(true, &event);
    const User* user = User::Instance();
    // Purchases by a test-mode user are kept out of the attribution figures; without a user the
    // purchase is still logged.
    if (!user || !user->isTestMode) {
      const auto& meta = event.product.metadata;
      platform::device::Attribution::Of(app()).LogPurchase(id, meta.isoCurrencyCode, meta.localizedPrice, false);
    }
    return;
  }
  // A restored product is only reported to the restore callback and is not granted here.
  if (event.restored) {
    platform::Log::Info("ProcessPurchase To Restore ID : " + id);
    if (restoreSuccessAction) restoreSuccessAction(true);
    return;
  }
  // Paid for, but not the purchase being made now: granted by what it is.
  platform::Log::Info("ProcessPurchase not asked for, granted by id : " + id);
  if (!GrantByProductId(id)) platform::Log::Warning("ProcessPurchase no grant for product : " + id);
}

// In a crystal row the ID field is itself the number of crystals, so a row with ID 500 gives 500.
// A negative ID gives 0.
int IAP::CrystalsOf(std::string_view productId) const {
  for (const SOItem& row : packageList)
    if (row.ProductID == productId && row.Type == SHOP_TYPE_CRYSTAL) return std::max(0, row.ID);
  return 0;
}

bool IAP::GrantByProductId(std::string_view productId) {
  const auto row = std::find_if(packageList.begin(), packageList.end(), [&](const SOItem& r) { return r.ProductID == productId; });
  if (row == packageList.end()) return false;
  // Decided before the user is looked up, so grantOther is asked even when there is no user.
  // Without a handler the answer is false.
  if (row->Type == SHOP_TYPE_NONE) return grantOther && grantOther(productId);
  User* user = User::Instance();
  if (!user) return false;
  if (const int crystals = CrystalsOf(productId); crystals > 0) {
    user->AddCrystal(crystals);
    ShowCrystalGain(crystals);
    return true;
  }
  if (row->Type == SHOP_TYPE_NO_ADS) {
    user->AddCrystal(kNoAdsCrystals);
    NoAdsModule::SetNoAds();
    ShowCrystalGain(kNoAdsCrystals);
    return true;
  }
  // In a package row the ID field is the code of the shop product.
  if (row->Type == SHOP_TYPE_PACKAGE) return GrantPackage(row->ID);
  return false;
}

bool IAP::GrantPackage(int productCode) {
  const ShopProductData* product = ShopProductDataContainer::GetShopProductData(productCode);
  // The offer is marked through BuySpecialOffer only after GetSpecialOffer has succeeded, so a
  // failed grant leaves it unmarked.
  if (!product || !FeaturedOfferGetter::GetSpecialOffer(*product)) return false;
  ShopProductDataContainer::BuySpecialOffer(productCode);
  return true;
}

void IAP::OnPurchaseFailed(const Product& product, platform::store::PurchaseFailureReason reason) {
  const std::string& id = product.definition.id;
  // A failure of another product must not end the purchase in progress. With nothing asked for,
  // the failure is still logged, and EndPurchase then finds no callbacks to run.
  if (!asked_.empty() && id != asked_) return;  // not the purchase being made
  LogEvent("buy_iap_fail", id);
  platform::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                      "', PurchaseFailureReason: " + std::string(ReasonName(reason)));
  EndPurchase(false, nullptr);
}

// Both paths answer false before returning. The callback stays stored afterwards, and
// ProcessPurchase calls it with true if a restored product is delivered.
void IAP::RestorePurchases(std::function<void(bool)> callback) {
  restoreSuccessAction = std::move(callback);
  if (!IsInitialized()) {
    platform::Log::Info("RestorePurchases FAIL. Not initialized.");
    if (restoreSuccessAction) restoreSuccessAction(false);
    return;
  }
  platform::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
  if (restoreSuccessAction) restoreSuccessAction(false);
}

}  // namespace brisora
