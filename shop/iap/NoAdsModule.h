#pragma once
// The advertisement-free mode: once bought it is a field of the user record, and the banner goes.

namespace brisora {

class NoAdsModule {
 public:
  static void SetNoAds();
};

}  // namespace brisora
