#pragma once
// The in-app purchase wrapper (first version: the purchase itself, without its analytics).
// BuyProduct buys the configured package with the same type, id and quantity as the given
// product through the store and answers once: success when the store delivers it, fail when the
// store refuses it or no package matches.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "records/shop/ShopInfo.h"

namespace brisora {

class IAP : public platform::Behaviour<IAP> {
 public:
  static IAP* instance();

  std::vector<ShopInfo> packages;  // set in the scene

  void BuyProduct(const ShopInfo& info, std::function<void()> success, std::function<void()> fail);

  void Awake() override;
  void OnDestroy() override;

 private:
  const ShopInfo* FindPackage(const ShopInfo& info) const;
  void InitializeStore();
  void Answer(const std::string& productId, bool ok);

  bool storeAsked_ = false;
  std::string buying_;
  std::function<void()> success_, fail_;
};

}  // namespace brisora
