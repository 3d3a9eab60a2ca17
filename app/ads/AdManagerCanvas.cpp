#include "app/ads/AdManagerCanvas.h"

#include "app/ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

constexpr int kBannerSortingOrder = 900;

}  // namespace

platform::GameObject* BuildAdManager(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("AdManager", parent);
  auto* manager = root->AddComponent<AdManager>();

  auto* canvasGo = platform::ui::Canvas::Create("bannerCanvas", root, kBannerSortingOrder)->gameObject();

  auto* image = platform::GameObject::Create("bannerImage", canvasGo)->AddComponent<platform::ui::Image>();
  platform::ui::RectTransform* rt = image->rectTransform();
  rt->set_anchorMin({0.5f, 1});
  rt->set_anchorMax({0.5f, 1});
  rt->set_pivot({0.5f, 1});
  rt->set_anchoredPosition({0, 0});
  rt->set_sizeDelta({1080, AdManager::kBannerHeight});
  image->set_color(platform::Color(0.12f, 0.12f, 0.14f));
  image->set_raycastTarget(false);
  canvasGo->SetActive(false);

  manager->bannerCanvas = canvasGo;
  manager->bannerImage = image;
  return root;
}

}  // namespace brisora
