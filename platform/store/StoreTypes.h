#pragma once
// Products, purchase events, failure reasons and the listener of the in-app store.

#include <functional>
#include <string>
#include <string_view>

namespace platform::store {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string storeSpecificId;  // "" = the same as id
};

struct ProductMetadata {
  std::string localizedPriceText;  // the decimal price as text: "5900", "0.99"
  double localizedPrice = 0;
  std::string isoCurrencyCode;       // "KRW"
  std::string localizedPriceString;  // for display: "₩5,900"
  std::string localizedTitle;
  std::string localizedDescription;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string receipt;
  std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

std::string_view ReasonName(InitializationFailureReason r);
std::string_view ReasonName(PurchaseFailureReason r);

struct PurchaseEvent {
  Product product;
  bool restored = false;  // delivered by a restore rather than by a purchase started now
};

// Every member may be empty. The store treats each delivered purchase as complete.
struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(InitializationFailureReason)> onInitializeFailed;
  std::function<void(const PurchaseEvent&)> processPurchase;
  std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
};

}  // namespace platform::store
