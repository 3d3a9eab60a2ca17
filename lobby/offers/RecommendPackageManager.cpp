/*
 * Draws one package, fills a popup with its title and price, and leads to its page in the shop.
 * InitRecommendPackage has to run before OpenRecommendPackage, since the draw is kept in
 * recommendPackage and the popup is skipped without it. The shop button in the popup and the
 * separate lobby button both end in GOShop, which reads that same draw.
 */
#include "lobby/offers/RecommendPackageManager.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "records/online/LocalDataLoader.h"
#include "records/shop/ShopEntry.h"
#include "records/shop/StorePrice.h"

namespace brisora {

void RecommendPackageManager::InitRecommendPackage() {
  // Hiding comes before the empty-list return, so a lobby with nothing to offer shows neither the
  // button nor the popup.
  if (platform::GameObject* button = rPackageBtn.get()) button->SetActive(false);
  if (OfferPopup* popup = rPackageCanvas.get()) popup->Hide();
  if (recommendPackages.empty()) return;
  // The pick is used as an index, so it has to stay below the size: with two packages it is 0 or
  // 1.
  const int pick = platform::Random::Range(0, static_cast<int>(recommendPackages.size()));
  recommendPackage = recommendPackages[static_cast<size_t>(pick)];
  if (auto* title = titleText.get()) title->set_text(std::string(LanguageManager::TranslateLanguage(recommendPackage->titleTextKey)));
  // The price is optional; without one the label shows the fixed text.
  if (auto* price = priceText.get()) price->set_text(StorePrice::Of(recommendPackage->productId).value_or("HAPPY"));
}

void RecommendPackageManager::OpenRecommendPackage(std::function<void()> next) {
  OfferPopup* popup = rPackageCanvas.get();
  if (!recommendPackage || !popup) {
    if (next) next();
    return;
  }
  LocalDataLoader& local = LocalDataLoader::Instance();
  if (local.GetLocalBooleanData(LocalDataLoader::WATCHED_RECOMMEND_PACKAGE)) return;
  if (platform::GameObject* button = rPackageBtn.get()) button->SetActive(true);
  // Saved before the popup opens, so the offer counts as made even if the popup is never closed.
  local.SaveLocalData(LocalDataLoader::WATCHED_RECOMMEND_PACKAGE, true);
  popup->Open(std::move(next));
}

void RecommendPackageManager::GOShop() {
  // The package id is stored before the scene change, so it is already set when the move begins.
  if (recommendPackage) ShopEntry::SetOpenPackageId(recommendPackage->targetPackage);
  if (moveScene) moveScene("Shop");
}

RecommendPackageManager* RecommendPackageManager::Build(platform::GameObject* parent) {
  using K = UiKit;
  auto* manager = K::Rect("recommendPackageMgr", parent, K::Box::Fill())->AddComponent<RecommendPackageManager>();
  platform::ui::Button* button = K::Button("rPackageBtn", manager->gameObject(), K::Box::Pinned({1, 1}, {220, 130}, {-20, -680}),
                                           UiPalette::kButtonLink, {.text = "HAPPY", .look = {.size = 30}});
  button->onClick.Add(manager, [manager] { manager->GOShop(); });
  manager->rPackageBtn = button->gameObject();
  auto* popup = manager->gameObject()->AddComponent<OfferPopup>();
  platform::GameObject* dim = K::Panel("rPackageCanvas", manager->gameObject(), UiPalette::kDim)->gameObject();
  platform::GameObject* window = K::Image("bgRectTr", dim, {{820, 900}, {0, 0}}, UiPalette::kWindow)->gameObject();
  manager->titleText = K::Text("titleText", window, {{740, 90}, {0, 380}}, {.size = 46, .color = UiPalette::kInkTitle});
  manager->priceText = K::Text("priceText", window, {{600, 80}, {0, -200}}, {.size = 40});
  K::Button("btnGoRecommendShop", window, {{400, 120}, {0, -350}}, UiPalette::kButtonConfirm,
            {.text = std::string(LanguageManager::TranslateLanguage("word_shop"))})
      ->onClick.Add(manager, [manager] { manager->GOShop(); });
  K::Button("btnCloseRecommend", window, {{90, 90}, {360, 400}}, UiPalette::kButtonClose)->onClick.Add(manager, [popup] {
    popup->Close();
  });
  popup->panel = dim;
  popup->window = window;
  manager->rPackageCanvas = popup;
  // The list is filled here, so InitRecommendPackage must come after Build. The number in each
  // entry is the targetPackage that GOShop passes on.
  manager->recommendPackages = {{"word_package_recommend", "brisora_girlgroup_package", 800006},
                                {"word_package_recommend", "brisora_boygroup_package", 800007}};
  return manager;
}

}  // namespace brisora
