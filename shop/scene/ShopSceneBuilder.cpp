#include "shop/scene/ShopSceneBuilder.h"

#include <array>
#include <string>

#include "app/ads/AdTopUI.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/items/ChoicePopup.h"
#include "platform/ui/Button.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/iap/CoinBuyButton.h"
#include "shop/iap/CrystalBuyButton.h"
#include "shop/iap/IAPBuilder.h"
#include "shop/iap/NoAdsBuyButton.h"
#include "shop/scene/GachaDrawButton.h"
#include "shop/wealth/WealthDisplayBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;
using platform::GameObject;

constexpr std::array<int, 4> kCrystalPacks = {60, 300, 650, 1400};
constexpr std::array<int, 3> kGachaBoxes = {800002, 800003, 800004};
constexpr int kCoinPacks = 3;
constexpr float kPackWidth = 240, kPackHeight = 170;

// A pack button: its count above its price, both labels named after the button's fields.
platform::ui::Button* PackButton(const std::string& name, GameObject* parent, float x, float y, Color color) {
  platform::ui::Button* button = K::Button(name, parent, {{kPackWidth, kPackHeight}, {x, y}}, color);
  K::Text("countText", button->gameObject(), {{kPackWidth - 20, 70}, {0, 35}}, {.size = 44});
  K::Text("priceText", button->gameObject(), {{kPackWidth - 20, 60}, {0, -45}}, {.size = 32});
  return button;
}

platform::ui::Label* LabelOf(platform::ui::Button* button, const char* name) {
  return button->gameObject()->FindChild(name)->GetComponent<platform::ui::Label>();
}

void AddCrystalPacks(GameObject* canvas) {
  for (size_t i = 0; i < kCrystalPacks.size(); ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * (kPackWidth + 20);
    platform::ui::Button* button = PackButton("CrystalPack" + std::to_string(i), canvas, x, 520, {0.55f, 0.8f, 1, 1});
    auto* pack = button->gameObject()->AddComponent<CrystalBuyButton>();
    pack->index = static_cast<int>(i);
    pack->shopInfo = IAPBuilder::CrystalPack(kCrystalPacks[i]);
    pack->countText = LabelOf(button, "countText");
    pack->priceText = LabelOf(button, "priceText");
    button->onClick.Add(pack, [pack] { pack->OnClick(); });
  }
}

void AddNoAds(GameObject* canvas) {
  GameObject* offer = K::Rect("NoAdsOffer", canvas, {{1000, 150}, {0, 330}});
  K::Paint(offer, {1, 0.92f, 0.75f, 1});
  K::Text("NoAdsTitle", offer, {{420, 120}, {-280, 0}}, {.size = 40}, "No Ads +300");
  K::Text("notPriceText", offer, {{220, 60}, {30, 0}}, {.size = 30, .color = {0.5f, 0.5f, 0.5f, 1}});
  platform::ui::Button* button = K::Button("NoAdsBuyButton", offer, {{300, 120}, {330, 0}}, UiPalette::kButton);
  auto* noAds = button->gameObject()->AddComponent<NoAdsBuyButton>();
  noAds->priceText = K::Text("priceText", button->gameObject(), K::Box::Fill(), {.size = 32});
  noAds->notPriceText = offer->FindChild("notPriceText")->GetComponent<platform::ui::Label>();
  noAds->noAdsInfo = IAPBuilder::NoAds();
  noAds->parentObject = offer;
  button->onClick.Add(noAds, [noAds] { noAds->OnBuy(); });
}

void AddCoinPacks(GameObject* canvas, ChoicePopup* popup) {
  for (int i = 0; i < kCoinPacks; ++i) {
    const float x = (static_cast<float>(i) - 1) * (kPackWidth + 60);
    platform::ui::Button* button = PackButton("CoinPack" + std::to_string(i), canvas, x, 130, {1, 0.85f, 0.4f, 1});
    auto* pack = button->gameObject()->AddComponent<CoinBuyButton>();
    pack->index = i;
    pack->countText = LabelOf(button, "countText");
    pack->priceText = LabelOf(button, "priceText");
    pack->currencyBuyPopup = popup;
    button->onClick.Add(pack, [pack] { pack->OnClick(); });
  }
}

void AddGachaDraws(GameObject* canvas, GachaResult* result) {
  for (size_t i = 0; i < kGachaBoxes.size(); ++i) {
    const float y = -120 - static_cast<float>(i) * 170;
    const std::string box = "Gacha" + std::to_string(kGachaBoxes[i]);
    K::Text(box + "Name", canvas, {{360, 140}, {-330, y}}, {.size = 38}, "Box " + std::to_string(i + 1));
    for (int draws : {1, 10}) {
      platform::ui::Button* button =
          K::Button(box + "x" + std::to_string(draws), canvas, {{300, 140}, {draws == 1 ? 30.f : 360.f, y}},
                    {0.75f, 0.6f, 1, 1}, {.text = "x" + std::to_string(draws)});
      auto* draw = button->gameObject()->AddComponent<GachaDrawButton>();
      draw->product = kGachaBoxes[i];
      draw->draws = draws;
      draw->gachaResult = result;
      button->onClick.Add(draw, [draw] { draw->OnClick(); });
    }
  }
}

}  // namespace

platform::GameObject* ShopSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("Shop", "word_shop");
  standIn.title->AddComponent<AdTopUI>();
  GameObject* canvas = standIn.canvas;
  WealthDisplayBuilder::AddCounters(canvas, true);
  AddCrystalPacks(canvas);
  AddNoAds(canvas);
  ChoicePopup* popup = AvatarPopupsBuilder::BuildChoicePopup(canvas);
  AddCoinPacks(canvas, popup);
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  GachaResult* result = GachaResultBuilder::Build(canvas);
  AddGachaDraws(canvas, result);
  result->gameObject()->transform().SetAsLastSibling();  // the box-opening screen covers the page
  popup->gameObject()->transform().SetAsLastSibling();
  return canvas;
}

}  // namespace brisora
