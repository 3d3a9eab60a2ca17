#include "shop/package/PackageBuilder.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/iap/InappPayButton.h"
#include "shop/package/GachaShopPage.h"
#include "shop/package/PackageShopInfoPage.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;

void PayButtons(GameObject* page, PackageShopInfoPage* info) {
  platform::ui::Button* crystal = K::Button("crystalPayButton", page, {{420, 130}, {0, -430}}, {0.55f, 0.8f, 1, 1});
  K::Text("crystalMark", crystal->gameObject(), {{60, 60}, {-120, 0}}, {.size = 40, .color = {0.2f, 0.4f, 0.9f, 1}}, "◆");
  info->crystalPayButton = crystal;
  info->crystalPriceText = K::Text("priceText", crystal->gameObject(), {{260, 80}, {40, 0}}, {.size = 40});
  crystal->onClick.Add(info, [info] { info->OnBuy(); });
  platform::ui::Button* store = K::Button("inappPayButton", page, {{420, 130}, {0, -430}}, {1, 0.8f, 0.45f, 1});
  auto* pay = store->gameObject()->AddComponent<InappPayButton>();
  pay->button = store;
  pay->priceText = K::Text("priceText", store->gameObject(), K::Box::Fill(), {.size = 36});
  info->inappPayButton = pay;
  store->onClick.Add(info, [info] { info->OnBuy(); });
}

}  // namespace

GachaShopPage* PackageBuilder::BuildCarousel(GameObject* page, float y) {
  GameObject* go = K::Rect("gachaShopPage", page, {{1040, 210}, {0, y}});
  K::Paint(go, {1, 0.75f, 0.8f, 1});
  auto* carousel = go->AddComponent<GachaShopPage>();
  platform::ui::Button* info = K::Button("showInfoButton", go, {{760, 170}, {0, 10}}, {1, 1, 1, 0});
  info->onClick.Add(carousel, [carousel] { carousel->OnShowInfoPage(); });
  carousel->productName = K::Text("productName", info->gameObject(), {{740, 80}, {0, 25}}, {.size = 44, .style = platform::ui::FontStyle::Bold});
  carousel->timeText = K::Text("timeText", info->gameObject(), {{740, 50}, {0, -40}}, {.size = 30});
  for (int i = 0; i < kDots; ++i)
    carousel->pageDots.push_back(K::Picture("pageDot" + std::to_string(i), go, {{22, 22}, {(static_cast<float>(i) - 3.5f) * 34, -85}},
                                            platform::Color::White()));
  platform::ui::Button* pre = K::Button("previousButton", go, {{90, 120}, {-460, 10}}, UiPalette::kButton, {.text = "<"});
  platform::ui::Button* next = K::Button("nextButton", go, {{90, 120}, {460, 10}}, UiPalette::kButton, {.text = ">"});
  pre->onClick.Add(carousel, [carousel] { carousel->OnClickPrevious(); });
  next->onClick.Add(carousel, [carousel] { carousel->OnClickNext(); });
  carousel->previousButton = pre;
  carousel->nextButton = next;
  return carousel;
}

PackageShopInfoPage* PackageBuilder::BuildPage(GameObject* canvas) {
  GameObject* page = K::Rect("packageShopInfoPage", canvas, K::Box::Fill());
  K::Paint(page, {1, 0.93f, 0.95f, 1});
  auto* info = page->AddComponent<PackageShopInfoPage>();
  info->titleText = K::Text("titleText", page, {{900, 100}, {0, 560}}, {.size = 54, .style = platform::ui::FontStyle::Bold});
  info->subTitleText = K::Text("subTitleText", page, {{900, 60}, {0, 470}}, {.size = 34});
  K::Picture("packagePicture", page, {{900, 360}, {0, 220}}, {1, 0.8f, 0.85f, 1});
  for (int i = 0; i < kContents; ++i)
    info->itemIcons.push_back(GachaResultBuilder::BuildIcon(("PackageIcon" + std::to_string(i)).c_str(), page, 150,
                                                            (static_cast<float>(i % 3) - 1) * 180, -40 - static_cast<float>(i / 3) * 180));
  PayButtons(page, info);
  page->SetActive(false);
  return info;
}

}  // namespace brisora
