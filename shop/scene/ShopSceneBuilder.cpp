/*
 * Builds the shop's object tree in code and wires it to ShopManager. Build creates the canvas and
 * the manager first, then the shared popups and the result screen, because the page builders take
 * pointers to them. BuildMain stacks the sections in one scroll and records them for
 * CurrenyShopScroll; BuildProductInfo joins the gacha, package and try-on pages. Clicks run
 * through lambdas that hold raw pointers to the manager or to a button's own component. Sibling
 * order decides what covers what, so the last steps move the popups to the end.
 */
#include "shop/scene/ShopSceneBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/items/ChoicePopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shop/dailydeal/DailyDealBuilder.h"
#include "shop/dailydeal/DailyDealPage.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/gachapage/GachaPageBuilder.h"
#include "shop/gachapage/GachaShopInfoPage.h"
#include "shop/iap/CoinBuyButton.h"
#include "shop/iap/CrystalBuyButton.h"
#include "shop/iap/CurrencyBuyPopup.h"
#include "shop/iap/IAPBuilder.h"
#include "shop/iap/NoAdsBuyButton.h"
#include "shop/package/GachaShopPage.h"
#include "shop/package/PackageBuilder.h"
#include "shop/package/PackageShopInfoPage.h"
#include "shop/package/FeaturedOfferSizeFilter.h"
#include "shop/randombox/RandomBoxBuilder.h"
#include "shop/resale/ResellBuilder.h"
#include "shop/package/FeaturedOfferInfoPage.h"
#include "shop/scene/CurrenyShopScroll.h"
#include "shop/scene/FixedOfferPage.h"
#include "shop/scene/ProductInfoPageControl.h"
#include "shop/scene/ShopTimer.h"
#include "shop/scene/ShopManager.h"
#include "shop/scene/ShopMaskScroll.h"
#include "shop/scene/ShopMaskScrollObject.h"
#include "shop/wealth/IconLoader.h"
#include "shop/wealth/WealthDisplayBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;
using platform::GameObject;

// AddCrystalPacks makes one button for each entry, and its 1.5 centres a row of exactly four, so a
// change of count needs both.
constexpr std::array<int, 4> kCrystalPacks = {60, 300, 650, 1400};
// Each code here needs an entry in kGachaLooks: a box without a look opens no information page.
const std::vector<int> kGachaBoxes = {800002, 800003, 800004};
const std::vector<GachaImageInfo> kGachaLooks = {{800002, {1, 0.93f, 0.85f, 1}, {0.75f, 0.4f, 0.1f, 1}},
                                                 {800003, {0.9f, 0.95f, 1, 1}, {0.2f, 0.35f, 0.8f, 1}},
                                                 {800004, {0.95f, 0.9f, 1, 1}, {0.5f, 0.25f, 0.75f, 1}}};
// Sizes the picture table in AddCoinPacks, whose offset of 1 centres a row of three.
constexpr int kCoinPacks = 3;
constexpr float kPackWidth = 240, kPackHeight = 150;
// The main page's scroll: below the counters, above the back button.
constexpr float kScrollHeight = 1400, kScrollY = 0;

// A pack button: its count above its price, both labels named after the button's fields.
platform::ui::Button* PackButton(const std::string& name, GameObject* parent, float x, float y, Color color) {
  platform::ui::Button* button = K::Button(name, parent, {{kPackWidth, kPackHeight}, {x, y}}, color);
  // The count covers 0 to 60 above the centre and the price 15 to 65 below it, so they do not
  // overlap and stay within the half height of 75.
  K::Text("countText", button->gameObject(), {{kPackWidth - 20, 60}, {0, 30}}, {.size = 42});
  K::Text("priceText", button->gameObject(), {{kPackWidth - 20, 50}, {0, -40}}, {.size = 30});
  return button;
}

// `name` must be a label that PackButton made: the child is used without a null test.
platform::ui::Label* LabelOf(platform::ui::Button* button, const char* name) {
  return button->gameObject()->FindChild(name)->GetComponent<platform::ui::Label>();
}

void AddCrystalPacks(GameObject* canvas, float y) {
  for (size_t i = 0; i < kCrystalPacks.size(); ++i) {
    // Four packs sit at -390, -130, 130 and 390: 240 wide with gaps of 20, 1020 in all in a
    // section 1080 wide.
    const float x = (static_cast<float>(i) - 1.5f) * (kPackWidth + 20);
    platform::ui::Button* button = PackButton("CrystalPack" + std::to_string(i), canvas, x, y, {0.55f, 0.8f, 1, 1});
    auto* pack = button->gameObject()->AddComponent<CrystalBuyButton>();
    pack->index = static_cast<int>(i);
    pack->shopInfo = IAPBuilder::CrystalPack(kCrystalPacks[i]);
    pack->countText = LabelOf(button, "countText");
    pack->priceText = LabelOf(button, "priceText");
    button->onClick.Add(pack, [pack] { pack->OnClick(); });
  }
}

void AddNoAds(GameObject* canvas, float y) {
  GameObject* offer = K::Rect("NoAdsOffer", canvas, {{1000, 110}, {0, y}});
  K::Paint(offer, {1, 0.92f, 0.75f, 1});
  K::Text("NoAdsTitle", offer, {{420, 100}, {-280, 0}}, {.size = 40}, "No Ads +300");
  K::Text("notPriceText", offer, {{220, 60}, {30, 0}}, {.size = 30, .color = {0.5f, 0.5f, 0.5f, 1}});
  platform::ui::Button* button = K::Button("NoAdsBuyButton", offer, {{300, 96}, {330, 0}}, UiPalette::kButton);
  auto* noAds = button->gameObject()->AddComponent<NoAdsBuyButton>();
  noAds->priceText = K::Text("priceText", button->gameObject(), K::Box::Fill(), {.size = 32});
  // Found by the name given above, so the two strings must stay equal.
  noAds->notPriceText = offer->FindChild("notPriceText")->GetComponent<platform::ui::Label>();
  noAds->noAdsInfo = IAPBuilder::NoAds();
  // The whole strip, so the component can reach the title and both prices and not just its button.
  noAds->parentObject = offer;
  button->onClick.Add(noAds, [noAds] { noAds->OnBuy(); });
}

void AddCoinPacks(GameObject* canvas, float y, CurrencyBuyPopup* popup) {
  constexpr IconType kPictures[kCoinPacks] = {IconType::SHOP_COIN_1, IconType::SHOP_COIN_2, IconType::SHOP_COIN_3};
  for (int i = 0; i < kCoinPacks; ++i) {
    // Centres at -300, 0 and 300, which leaves 60 between the packs.
    const float x = (static_cast<float>(i) - 1) * (kPackWidth + 60);
    platform::ui::Button* button = PackButton("CoinPack" + std::to_string(i), canvas, x, y, {1, 0.85f, 0.4f, 1});
    auto* pack = button->gameObject()->AddComponent<CoinBuyButton>();
    pack->index = i;
    pack->countText = LabelOf(button, "countText");
    pack->priceText = LabelOf(button, "priceText");
    platform::ui::Image* picture = K::Picture("currencyImage", button->gameObject(), {{56, 56}, {-85, 30}}, platform::Color::White());
    // Without an icon entry the picture gets no sprite here, and the pack is still built.
    if (const IconInfo* icon = IconLoader::Instance().GetIconInfo(kPictures[i])) picture->set_sprite(icon->sprite);
    pack->currencyImage = picture;
    pack->currencyBuyPopup = popup;
    button->onClick.Add(pack, [pack] { pack->OnClick(); });
  }
}

// A section of the main page's scroll: its children sit around its centre.
GameObject* Section(const char* name, GameObject* content, float height) {
  // The height given here stays fixed, as the layout does not control it, and it is what
  // CurrenyShopScroll measures.
  return K::Rect(name, content, {{1080, height}});
}

// A group of little currency pictures around a section, shown only while the scroll is in `range`.
ShopMaskObject Sparkles(const char* name, GameObject* section, const char* sprite, platform::Vector2 range) {
  // The group fills its section and so moves with it; switching it acts on the icons, not on this
  // object, which stays active.
  GameObject* go = K::Rect(name, section, K::Box::Fill());
  auto* group = go->AddComponent<ShopMaskScrollObject>();
  constexpr platform::Vector2 kAt[] = {{-500, 120}, {505, 110}, {-470, -120}, {480, -125}};
  // An icon that could not be made is left out, so renderObj gets no empty entries here.
  for (size_t i = 0; i < std::size(kAt); ++i)
    if (platform::ui::Image* icon = K::Icon("sparkle" + std::to_string(i), go, {{40, 40}, kAt[i]}, sprite))
      group->renderObj.emplace_back(icon->gameObject());
  return {group, range};
}

// The main page: one scroll over its sections (offers, random boxes, daily deals, crystal packs with
// the advertisement-free offer, coin packs, the ways to the gacha and resale pages).
GameObject* BuildMain(GameObject* canvas, ShopManager* shop, ChoicePopup* popup, CurrencyBuyPopup* coinPopup,
                      GachaResult* result) {
  GameObject* main = K::Rect("mainCanvas", canvas, K::Box::Fill());
  GameObject* view = K::Rect("shopScroll", main, {{1080, kScrollHeight}, {0, kScrollY}});
  view->AddComponent<platform::ui::RectMask2D>();
  K::Paint(view, {1, 1, 1, 0});  // catches drags between the sections
  auto* scroll = view->AddComponent<platform::ui::ScrollRect>();
  scroll->set_horizontal(false);
  // Starts at the height of the view; the fitter below then sets it from the sections.
  GameObject* content = K::Rect("shopContent", view, K::Box::TopStrip(kScrollHeight));
  auto* layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
  // With control and expansion off the sections keep their own sizes. If the layout sized them,
  // the heights passed to Section would be lost.
  layout->set_childControlHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_childAlignment(platform::ui::TextAnchor::UpperCenter);
  // The five fixed sections add up to 190 + 420 + 320 + 190 + 170 = 1290, so the offers on top
  // take the content past the 1400 of the view once they need more than 110.
  content->AddComponent<platform::ui::ContentSizeFitter>()->set_verticalFit(platform::ui::FitMode::PreferredSize);
  scroll->set_content(content->GetComponent<platform::ui::RectTransform>());
  scroll->set_viewport(view->GetComponent<platform::ui::RectTransform>());

  auto* sections = view->AddComponent<CurrenyShopScroll>();
  sections->shopManager = shop;
  sections->shopScroll = scroll;
  FeaturedOfferSizeFilter* offers = PackageBuilder::BuildOfferStack(content, [shop](int code) { shop->ShowPackage(code); });
  GameObject* random = Section("randomSection", content, 190);
  RandomBoxBuilder::Build(random, 0, popup, result);
  GameObject* daily = Section("dailySection", content, 420);
  shop->dailyDealPage = DailyDealBuilder::Build(daily, -15, popup, canvas);
  GameObject* crystal = Section("crystalSection", content, 320);
  AddCrystalPacks(crystal, 70);
  AddNoAds(crystal, -95);
  GameObject* coin = Section("coinSection", content, 190);
  AddCoinPacks(coin, 0, coinPopup);
  GameObject* resell = Section("resellSection", content, 170);
  platform::ui::Button* gacha = K::Button("toGachaButton", resell, {{500, 110}, {-260, 0}}, {0.75f, 0.6f, 1, 1}, {.text = "Gacha"});
  platform::ui::Button* sell = K::Button("toResellButton", resell, {{500, 110}, {260, 0}}, {0.6f, 0.85f, 0.75f, 1}, {.text = "Resale"});
  gacha->onClick.Add(shop, [shop] { shop->ToGachaInfo(); });
  sell->onClick.Add(shop, [shop] { shop->ToResell(); });
  auto* mask = view->AddComponent<ShopMaskScroll>();
  mask->shopScrollRect = scroll;
  // Position 1 is the top, so the lower coin section has the smaller upper limit: at 0.3 the
  // crystal group shows and the coin group is off.
  mask->shopMaskObjects = {Sparkles("crystalSparkles", crystal, "icon_crystal", {0, 0.35f}),
                           Sparkles("coinSparkles", coin, "icon_coin", {0, 0.2f})};
  // Must follow both the ShopElement values, which index this list, and the order on screen, since
  // GetVerticalCenterValue counts the entries after a section as lying below it. A new section
  // needs its place in the enum, here and in the build order.
  for (GameObject* section : {offers->gameObject(), random, daily, crystal, coin, resell})
    sections->elements.emplace_back(section->GetComponent<platform::ui::RectTransform>());
  shop->currenyShopScroll = sections;
  return main;
}

// A page's heading above its own title: which kind of product the page shows.
GameObject* Heading(const char* name, GameObject* page, const char* key) {
  GameObject* go = K::Text(name, page, {{600, 56}, {0, 735}}, {.size = 32, .color = {0.45f, 0.35f, 0.55f, 1}},
                           LanguageManager::TranslateLanguage(key))
                       ->gameObject();
  // Hidden until SetActiveProductObject shows it with its page.
  go->SetActive(false);
  return go;
}

// The welcome package's strip over its picture on the package page: its name and the time left.
FixedOfferPage* BuildFixedOffer(GameObject* page) {
  GameObject* go = K::Rect("fixedOfferPage", page, {{900, 64}, {0, 162}});
  // The strip's background takes no touches, so they can reach what lies under it.
  K::Paint(go, {0.3f, 0.2f, 0.35f, 0.75f})->set_raycastTarget(false);
  auto* fixed = go->AddComponent<FixedOfferPage>();
  fixed->fixedProduct = PackageBuilder::kWelcomePackage;
  fixed->offerNameText = K::Text("offerNameText", go, {{400, 56}, {-230, 0}}, {.size = 32, .color = platform::Color::White()});
  fixed->timeText = K::Text("timeText", go, {{440, 56}, {210, 0}}, {.size = 32, .color = {1, 0.9f, 0.55f, 1}});
  auto* timer = go->AddComponent<ShopTimer>();
  timer->timerText = fixed->timeText;
  fixed->shopTimer = timer;
  // Stays hidden until SetOffer finds the window open.
  go->SetActive(false);
  return fixed;
}

// One control over the gacha product page and the package page, each with its heading; the
// package page leads to its offer's try-on page.
void BuildProductInfo(GameObject* canvas, ShopManager* shop, CharacterCaptureCamera* camera, GachaResult* result) {
  GachaShopInfoPage* gacha = GachaPageBuilder::BuildInfoPage(canvas, result, camera);
  PackageShopInfoPage* package = PackageBuilder::BuildPage(canvas, camera);
  shop->gachaShopInfoPage = gacha;
  shop->packageShopInfoPage = package;
  // Sits on the canvas rather than on a page, because it must go on working while both pages are
  // off.
  auto* control = canvas->AddComponent<ProductInfoPageControl>();
  control->gachaShopInfoPage = gacha;
  control->packageShopInfoPage = package;
  control->gachaPage = gacha->gameObject();
  control->packagePage = package->gameObject();
  control->gachaText = Heading("gachaText", gacha->gameObject(), "shop_info_gacha");
  control->packageText = Heading("packageText", package->gameObject(), "shop_info_package");
  shop->productInfoPageControl = control;
  shop->fixedOfferPage = BuildFixedOffer(package->gameObject());
  // A child of the package page, so it shows and hides with it.
  platform::ui::Button* tryOn = K::Button("tryOnButton", package->gameObject(), {{220, 80}, {320, 340}}, UiPalette::kButton,
                                          {.text = LanguageManager::TranslateLanguage("shop_try_on_button"), .look = {.size = 30}});
  tryOn->onClick.Add(shop, [shop] { shop->ShowOfferInfo(); });
  FeaturedOfferInfoPage* offer = PackageBuilder::BuildOfferInfoPage(canvas, camera);
  // The try-on page does not pay itself: this closes it and triggers the purchase on the package
  // page beneath.
  offer->buyOffer = [shop](const ShopProductData& product) {
    // The type is SPECIAL_OFFER_INFO here, so back closes only the try-on.
    shop->ClickBackButton();  // to the package page, where the offer is paid for
    // The codes must match, so that a package page showing something else does not buy the wrong
    // product.
    if (PackageShopInfoPage* page = shop->packageShopInfoPage.get(); page && page->currentProduct &&
                                                                      page->currentProduct->product == product.product)
      page->OnBuy();
  };
  shop->featuredOfferInfoPage = offer;
}

}  // namespace

platform::GameObject* ShopSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("Shop", "word_shop");
  standIn.title->AddComponent<AdTopUI>();
  standIn.title->GetComponent<platform::ui::Label>()->set_text("");  // the counters and offers fill the top
  GameObject* canvas = standIn.canvas;
  // Made before the pages because their callbacks capture it.
  auto* shop = canvas->AddComponent<ShopManager>();
  shop->moveScene = moveScene;
  ChoicePopup* popup = AvatarPopupsBuilder::BuildChoicePopup(canvas);
  GachaResult* result = GachaResultBuilder::Build(canvas);
  CurrencyBuyPopup* coinPopup = CurrencyBuyPopup::Build(canvas);
  shop->mainCanvas = BuildMain(canvas, shop, popup, coinPopup, result);
  shop->gachaInfoCanvas = GachaPageBuilder::Build(canvas, kGachaBoxes, popup, result,
                                                  [shop](int code) { shop->ShowGachaProduct(code); });
  // One camera serves the gacha page, the package page and the try-on page.
  CharacterCaptureCamera* camera = CharacterCaptureCamera::Build();
  shop->gachaImageInfos = kGachaLooks;
  shop->resellCanvas = ResellBuilder::Build(canvas, popup);
  // Built after the main, gacha and resale canvases, so its pages, as later siblings, are drawn
  // over them.
  BuildProductInfo(canvas, shop, camera, result);
  WealthDisplayBuilder::AddCounters(canvas, true);
  // Added after the pages so that they do not cover it.
  platform::ui::Button* back = SceneKit::BigButton("backButton", "backText", canvas, "Back", {{300, 110}, {0, -790}});
  back->onClick.Add(shop, [shop] { shop->ClickBackButton(); });
  shop->backButton = back;
  result->gameObject()->transform().SetAsLastSibling();  // the box-opening screen covers the page
  // The last one moved ends up on top: choice popup, then coin popup, then the daily deal popup
  // over both.
  popup->gameObject()->transform().SetAsLastSibling();
  coinPopup->gameObject()->transform().SetAsLastSibling();
  if (GameObject* deal = canvas->FindChild("DailyDealPopup")) deal->transform().SetAsLastSibling();
  return canvas;
}

}  // namespace brisora
