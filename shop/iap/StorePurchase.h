#pragma once
// The road of a store purchase from a buying button: one at a time (a press while one runs does
// nothing), no automatic advertisement and the blocking panel ".." meanwhile, and exactly one end.
// When the button is gone by the time the store answers, a delivered product is granted by its id.

#include <string_view>

#include "platform/core/Owner.h"
#include "records/shop/ShopInfo.h"
#include "shop/iap/IAP.h"

namespace brisora {

class StorePurchase {
 public:
  static constexpr const char* kBlockText = "..";

  // False (and nothing started) while another purchase runs or without the wrapper.
  static bool Begin(const ShopInfo& info, platform::Owner button, IAP::Success success, IAP::Fail fail);
  // Closes the blocking panel and clears both flags.
  static void End();
  // End, then the warning "word_cancel" with the text of `contentsKey`.
  static void Failed(std::string_view contentsKey);
};

}  // namespace brisora
