/*
 * Turns the store's two failure enums into fixed text, with one overload for each enum. The
 * returned views refer to string literals, so they stay valid for the whole run.
 */
#include "platform/store/StoreTypes.h"

namespace platform::store {

std::string_view ReasonName(InitializationFailureReason r) {
  switch (r) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; with no default
  // label, a compiler can warn when a new enumerator has no case.
  return "Unknown";
}

std::string_view ReasonName(PurchaseFailureReason r) {
  switch (r) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    // Shares the return below with out-of-range values.
    case PurchaseFailureReason::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace platform::store
