#include "app/ads/AdManagerCanvas.h"

#include "app/ads/AdManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

constexpr int kBannerSortingOrder = 900;

}  // namespace

platform::GameObject* BuildAdManager(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("AdManager", parent);
  auto* manager = root->AddComponent<AdManager>();

  auto* canvasGo = UiKit::Canvas("bannerCanvas", root, kBannerSortingOrder);
  // Along the top edge of the screen; it takes the taps on its area, as a phone's banner does.
  const auto box = UiKit::Box::Pinned({0.5f, 1}, {1080, AdManager::kBannerHeight});
  auto* image = UiKit::Image("bannerImage", canvasGo, box, UiPalette::kBanner);
  canvasGo->SetActive(false);

  manager->bannerCanvas = canvasGo;
  manager->bannerImage = image;
  return root;
}

}  // namespace brisora
