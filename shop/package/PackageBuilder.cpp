/*
 * Assembles the widget trees of the offer stack, its carousel and banners, and the two package
 * pages, and connects them to the components that drive them. Each builder creates an object, adds
 * its component, fills the component's widget references and registers clicks that call back into
 * it. The stack's banners report a press through the shared showPackage callback, passing on just
 * the product code. Both pages are switched off as the last step, once everything on them exists
 * and is connected. No offer data is filled in here; that comes later through the components.
 */
#include "shop/package/PackageBuilder.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "shop/gacha/GachaContentsBuilder.h"
#include "shop/gacha/GachaItemGetEffect.h"
#include "shop/gacha/GachaShopItemPreview.h"
#include "shop/gacha/GachaShopProbabilityInfo.h"
#include "shop/iap/InappPayButton.h"
#include "shop/package/GachaShopPage.h"
#include "shop/package/PackageShopInfoPage.h"
#include "shop/package/PackageTextControl.h"
#include "app/base/LanguageManager.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/package/FeaturedOfferCat.h"
#include "shop/package/FeaturedOfferInfoPage.h"
#include "shop/package/FeaturedOfferItemButton.h"
#include "shop/package/FeaturedOfferPage.h"
#include "shop/package/FeaturedOfferSizeFilter.h"
#include "shop/package/FeaturedOfferSizeObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;

// Both pay buttons take the same place at (0, -430), because PackageShopInfoPage::SetPriceButton
// shows at most one of them, chosen by the product's price type. Both also call the same OnBuy,
// which picks the payment way itself, so a click needs no knowledge of which button was pressed.
void PayButtons(GameObject* page, PackageShopInfoPage* info) {
  platform::ui::Button* crystal = K::Button("crystalPayButton", page, {{420, 130}, {0, -430}}, {0.55f, 0.8f, 1, 1});
  K::Text("crystalMark", crystal->gameObject(), {{60, 60}, {-120, 0}}, {.size = 40, .color = {0.2f, 0.4f, 0.9f, 1}}, "◆");
  info->crystalPayButton = crystal;
  info->crystalPriceText = K::Text("priceText", crystal->gameObject(), {{260, 80}, {40, 0}}, {.size = 40});
  crystal->onClick.Add(info, [info] { info->OnBuy(); });
  platform::ui::Button* store = K::Button("inappPayButton", page, {{420, 130}, {0, -430}}, {1, 0.8f, 0.45f, 1});
  // The store button gets a component of its own that holds the button and its price label; the
  // page reaches both through it, whereas the crystal button and its price are referenced
  // directly.
  auto* pay = store->gameObject()->AddComponent<InappPayButton>();
  pay->button = store;
  pay->priceText = K::Text("priceText", store->gameObject(), K::Box::Fill(), {.size = 36});
  info->inappPayButton = pay;
  store->onClick.Add(info, [info] { info->OnBuy(); });
}

// A banner hung from the stack's top edge; the stack places it.
GameObject* Hung(const std::string& name, GameObject* stack, float height, platform::Color color) {
  // Both anchors sit at the stack's top centre, so the banner's position is measured from that
  // edge and stays valid when the stack's height changes.
  GameObject* go = K::Rect(name, stack, {{1040, height}, {}, {0.5f, 1}, {0.5f, 1}});
  K::Paint(go, color);
  // The size object is what BuildOfferStack later collects into the filter's offerImages, so a
  // banner without it could not be listed there.
  go->AddComponent<FeaturedOfferSizeObject>();
  return go;
}

// Makes one fixed or premium banner. The type chooses the name prefix, colour and caption, and the
// code completes the name: Fixed with 800005 gives "FixedBanner800005". Type and code are also
// stored in the component, so that it knows which offer it stands for.
FeaturedOfferPage* Banner(GameObject* stack, FeaturedOfferPage::SpecialOfferType type, int code,
                         const std::function<void(int)>& showPackage) {
  const bool fixed = type == FeaturedOfferPage::SpecialOfferType::Fixed;
  GameObject* go = Hung((fixed ? "FixedBanner" : "PremiumBanner") + std::to_string(code), stack, PackageBuilder::kBannerHeight,
                        fixed ? platform::Color{0.75f, 0.9f, 0.7f, 1} : platform::Color{0.95f, 0.8f, 0.45f, 1});
  auto* banner = go->AddComponent<FeaturedOfferPage>();
  banner->specialOfferType = type;
  banner->specialOfferId = code;
  // showPackage is captured by value: the banner keeps this function long after the caller's
  // reference is gone.
  banner->onShowInfo = [showPackage](const ShopProductData& p) { showPackage(p.product); };
  // The button fills the whole banner with alpha 0, so a press anywhere on it counts while the
  // banner's own colour stays visible.
  platform::ui::Button* info = K::Button("showInfoButton", go, K::Box::Fill(), {1, 1, 1, 0});
  info->onClick.Add(banner, [banner] { banner->OnShowInfoPage(); });
  K::Text("bannerKind", go, {{300, 50}, {-340, 55}}, {.size = 30, .color = {0.35f, 0.3f, 0.3f, 1}}, fixed ? "WELCOME" : "PREMIUM");
  banner->productName = K::Text("productName", go, {{740, 80}, {0, 10}}, {.size = 44, .style = platform::ui::FontStyle::Bold});
  banner->timeText = K::Text("timeText", go, {{740, 50}, {0, -55}}, {.size = 30});
  return banner;
}

}  // namespace

// Returns the filter that knows the stack, the content around it and the list of banners. The
// order of offerImages follows the order of creation: carousel, welcome banner, then the premium
// ones as listed in kPremiumPackages. A new banner has to be added to that list as well as made a
// child of the stack.
FeaturedOfferSizeFilter* PackageBuilder::BuildOfferStack(GameObject* content, const std::function<void(int)>& showPackage) {
  GameObject* stack = K::Rect("specialOfferStack", content, {{1080, kCarouselHeight}, {}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}});
  auto* filter = stack->AddComponent<FeaturedOfferSizeFilter>();
  filter->filtterTarget = stack->GetComponent<platform::ui::RectTransform>();
  filter->targetContent = content->GetComponent<platform::ui::RectTransform>();
  GachaShopPage* carousel = BuildCarousel(stack, 0);
  // BuildCarousel leaves the default anchors, as it also serves pages without a stack. Here they
  // are moved to the top centre, matching the banners made by Hung, and the size object those
  // banners get is added too.
  platform::ui::RectTransform* rect = carousel->gameObject()->GetComponent<platform::ui::RectTransform>();
  rect->set_anchorMin({0.5f, 1});
  rect->set_anchorMax({0.5f, 1});
  carousel->gameObject()->AddComponent<FeaturedOfferSizeObject>();
  carousel->onShowInfo = [showPackage](const ShopProductData& p) { showPackage(p.product); };
  filter->offerImages.push_back(carousel->gameObject()->GetComponent<FeaturedOfferSizeObject>());
  filter->offerImages.push_back(Banner(stack, FeaturedOfferPage::SpecialOfferType::Fixed, kWelcomePackage, showPackage)
                                    ->gameObject()->GetComponent<FeaturedOfferSizeObject>());
  for (int code : kPremiumPackages)
    filter->offerImages.push_back(Banner(stack, FeaturedOfferPage::SpecialOfferType::Premium, code, showPackage)
                                      ->gameObject()->GetComponent<FeaturedOfferSizeObject>());
  return filter;
}

// Builds the carousel without any offer in it; GachaShopPage fills in the texts and dots. It is
// usable alone at height y or inside the stack, where the caller passes 0 and anchors it anew.
GachaShopPage* PackageBuilder::BuildCarousel(GameObject* page, float y) {
  GameObject* go = K::Rect("gachaShopPage", page, {{1040, kCarouselHeight}, {0, y}});
  K::Paint(go, {1, 0.75f, 0.8f, 1});
  auto* carousel = go->AddComponent<GachaShopPage>();
  platform::ui::Button* info = K::Button("showInfoButton", go, {{760, 170}, {0, 10}}, {1, 1, 1, 0});
  info->onClick.Add(carousel, [carousel] { carousel->OnShowInfoPage(); });
  // The labels are children of the info button, so their positions count from its centre, not from
  // the carousel's.
  carousel->productName = K::Text("productName", info->gameObject(), {{740, 80}, {0, 25}}, {.size = 44, .style = platform::ui::FontStyle::Bold});
  carousel->timeText = K::Text("timeText", info->gameObject(), {{740, 50}, {0, -40}}, {.size = 30});
  // The dots form a centred row 34 apart: dot 0 lies at (0 - 3.5) * 34 = -119 and dot 7 at +119.
  // The 3.5 is half of kDots - 1, so it must change together with kDots, or the row moves off
  // centre.
  for (int i = 0; i < kDots; ++i)
    carousel->pageDots.push_back(K::Picture("pageDot" + std::to_string(i), go, {{22, 22}, {(static_cast<float>(i) - 3.5f) * 34, -85}},
                                            platform::Color::White()));
  platform::ui::Button* pre = K::Button("previousButton", go, {{90, 120}, {-460, 10}}, UiPalette::kButton, {.text = "<"});
  platform::ui::Button* next = K::Button("nextArrow", go, {{90, 120}, {460, 10}}, UiPalette::kButton, {.text = ">"});
  next->gameObject()->set_name("nextButton");  // made under another name: the arrows read "<" and ">" alike, no skin icon
  pre->onClick.Add(carousel, [carousel] { carousel->OnClickPrevious(); });
  next->onClick.Add(carousel, [carousel] { carousel->OnClickNext(); });
  carousel->previousButton = pre;
  carousel->nextButton = next;
  return carousel;
}

// Builds the package page and hands its labels, buttons, contents list and effect to
// PackageShopInfoPage, which fills them when SetPackage is called.
PackageShopInfoPage* PackageBuilder::BuildPage(GameObject* canvas, CharacterCaptureCamera* camera) {
  GameObject* page = K::Rect("packageShopInfoPage", canvas, K::Box::Fill());
  K::Paint(page, {1, 0.93f, 0.95f, 1});
  auto* info = page->AddComponent<PackageShopInfoPage>();
  info->titleText = K::Text("titleText", page, {{900, 100}, {0, 560}}, {.size = 54, .style = platform::ui::FontStyle::Bold});
  info->subTitleText = K::Text("subTitleText", page, {{900, 60}, {0, 470}}, {.size = 34});
  K::Picture("packagePicture", page, {{900, 260}, {0, 260}}, {1, 0.8f, 0.85f, 1});
  // The layout component shares the page's two labels and moves them by package type. The normal
  // positions repeat the ones the labels were built with, so both places must be edited together;
  // the premium ones lie 40 higher for the title and 45 higher for the date.
  auto* layout = page->AddComponent<PackageTextControl>();
  layout->titleText = info->titleText;
  layout->timeText = info->subTitleText;
  layout->normalTitlePosition = {0, 560};
  layout->normalTimePosition = {0, 470};
  layout->premiumTitlePosition = {0, 600};
  layout->premiumTimePosition = {0, 515};
  info->packageTextControl = layout;
  PayButtons(page, info);
  // One call makes the list, the effect and the try-on preview; the first two go to the page, the
  // preview to the mascot below.
  const GachaContentsBuilder::Parts parts = GachaContentsBuilder::Build(page, {{880, 420}, {0, -110}}, kContents, camera);
  info->probabilityInfoPage = parts.list;
  info->gachaItemGetEffect = parts.effect;
  GameObject* bubble = K::Image("specialOfferCat", page, {{900, 90}, {0, -580}}, {1, 1, 1, 0.85f})->gameObject();
  auto* cat = bubble->AddComponent<FeaturedOfferCat>();
  cat->catText = K::Text("catText", bubble, K::Box::Fill({20, 0}), {.size = 34});
  cat->texts = {"shop_cat_line_1", "shop_cat_line_2", "shop_cat_line_3"};
  cat->character = parts.preview;
  // Sibling order decides what is drawn on top, so these two calls must stay in this order: the
  // preview goes last, then the bubble goes after it.
  parts.preview->gameObject()->transform().SetAsLastSibling();
  bubble->transform().SetAsLastSibling();  // the mascot speaks over the try-on
  page->SetActive(false);
  return info;
}

// Builds the try-on page with its own preview, kContents item buttons and the buy button, which
// calls BuySpecialOffer of the page component.
FeaturedOfferInfoPage* PackageBuilder::BuildOfferInfoPage(GameObject* canvas, CharacterCaptureCamera* camera) {
  GameObject* page = K::Rect("featuredOfferInfoPage", canvas, K::Box::Fill());
  K::Paint(page, {0.95f, 0.93f, 1, 1});
  auto* info = page->AddComponent<FeaturedOfferInfoPage>();
  info->packageNameText = K::Text("packageNameText", page, {{900, 100}, {0, 600}}, {.size = 54, .style = platform::ui::FontStyle::Bold});
  K::Text("offerTryOnHint", page, {{900, 60}, {0, 510}}, {.size = 32, .color = {0.4f, 0.35f, 0.5f, 1}},
          LanguageManager::TranslateLanguage("shop_try_on"));
  GachaShopItemPreview* preview = GachaContentsBuilder::BuildPreview(page, camera);
  info->shopPriviewCharacter = preview;
  constexpr int kColumns = 3;
  constexpr float kCell = 230;
  for (int i = 0; i < kContents; ++i) {
    // The icons fill rows of three. Columns give x = -260, 0 and 260, and integer division gives
    // the row, each 270 below the one before: icon 4 is in column 1, row 1, at x = 0 and y = 300 -
    // 270 = 30.
    const float x = (static_cast<float>(i % kColumns) - 1) * (kCell + 30);
    const float y = 300 - static_cast<float>(i / kColumns) * (kCell + 40);
    GachaItemIcon* icon = GachaResultBuilder::BuildIcon(("offerItemButton" + std::to_string(i)).c_str(), page, kCell, x, y);
    auto* button = icon->gameObject()->AddComponent<FeaturedOfferItemButton>();
    button->gachaItemIcon = icon;
    // The icon must already carry a Button from BuildIcon, as the result is used without a test.
    icon->gameObject()->GetComponent<platform::ui::Button>()->onClick.Add(button, [button] { button->OnClick(); });
    info->offerItemButtons.emplace_back(button);
  }
  platform::ui::Button* buy = K::Button("offerBuyButton", page, {{420, 130}, {0, -430}}, {0.55f, 0.8f, 1, 1},
                                        {.text = LanguageManager::TranslateLanguage("word_buy")});
  buy->onClick.Add(info, [info] { info->BuySpecialOffer(); });
  // Moved behind all the other children once they exist, so that the preview is drawn over the
  // icons and the buy button.
  preview->gameObject()->transform().SetAsLastSibling();
  page->SetActive(false);
  return info;
}

}  // namespace brisora
