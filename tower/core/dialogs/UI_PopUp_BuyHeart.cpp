/*
 * Builds the dialog that offers hearts for gems or for watching an ad, and refreshes its price and
 * remaining count whenever it opens. Build creates the widgets and registers them with a reveal
 * component on the same object. OpenPopUp hides the two buttons, opens the window and then plays
 * that reveal, so the parts come in step by step.
 */
#include "tower/core/dialogs/UI_PopUp_BuyHeart.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_PopUpReveal.h"

namespace brisora {

namespace {
using K = UiKit;
using Kit = TowerPopUpKit;
using platform::GameObject;
}  // namespace

UI_PopUp_BuyHeart* UI_PopUp_BuyHeart::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_BuyHeart>(canvas, kId, {860, 720}, "tower_buy_heart_title", &window);
  platform::GameObject *back = nullptr, *front = nullptr;
  // The heart reuses the kit's gift picture: it is tinted with the heart colour, loses its ribbon
  // and gets a new name. Its back and front parts come out through the two pointers, because the
  // reveal animates them separately.
  platform::GameObject* heart = Kit::Gift(window, {0, 125}, 140, &back, &front);
  heart->GetComponent<platform::ui::Image>()->set_color(S_AssetGainShowController::IconColor(AssetType::Heart));
  heart->FindChild("giftRibbon")->SetActive(false);
  heart->set_name("heartImage");
  platform::GameObject* content = K::Text("content1Text", window, {{760, 120}, {0, -20}}, {.size = 38},
                                          LanguageManager::TranslateLanguage("tower_buy_heart_notice"))
                                      ->gameObject();
  // The offers form two columns, gems at x -180 and ads at 180, each with its text at y -140 and
  // its button at -250. The centres lie 360 apart and the buttons are 340 wide, which leaves a gap
  // of 20.
  self->buyHeartToGemPriceText = K::Text("buyHeartToGemPriceText", window, {{360, 60}, {-180, -140}}, {.size = 36}, "");
  self->buyHeartToAdsRemainCountText =
      K::Text("buyHeartToAdsRemainCountText", window, {{360, 60}, {180, -140}}, {.size = 36}, "");
  self->buyButton = Kit::ActionButton("btnBuyHeartGem", window, {{340, 120}, {-180, -250}}, "tower_buy");
  self->adsButton = Kit::ActionButton("btnBuyHeartAds", window, {{340, 120}, {180, -250}}, "tower_watch_ad");
  auto* reveal = self->gameObject()->AddComponent<UI_PopUpReveal>();
  using Axis = UI_PopUpReveal::Axis;
  // The header is revealed along its width and the two longer texts along their height; the other
  // parts use no such axis. A widget added to the window needs its own entry here to take part in
  // the reveal.
  reveal->Add(window->FindChild("header"), 0.1f, Axis::Width);
  reveal->Add(window->FindChild("btnClose"), 0.1f);
  reveal->Add(heart, 0.05f);
  reveal->Add(back, 0.05f);
  reveal->Add(front, 0.1f);
  GameObject* full = K::Picture("fullHeart", window, {{60, 60}, {330, 125}},
                                S_AssetGainShowController::IconColor(AssetType::Heart))->gameObject();
  reveal->Add(content, 0.1f, Axis::Height);
  reveal->Add(self->buyHeartToGemPriceText->gameObject(), 0.1f, Axis::Height);
  reveal->Add(self->buyButton->gameObject(), 0.1f);  // grows hidden
  // The axis is spelled out because the last argument, 0.9, cannot be passed without it.
  reveal->Add(full, 0.05f, Axis::Uniform, 0.9f);
  reveal->Add(self->adsButton->gameObject(), 0.1f);  // grows hidden
  reveal->Add(self->buyHeartToAdsRemainCountText->gameObject(), 0);
  reveal->wobbleTarget = heart;
  return self;
}

void UI_PopUp_BuyHeart::OpenPopUp(const SendData& sendData) {
  // Done at every opening, before the window opens and the reveal plays, so that neither button
  // shows or takes a press ahead of its turn. The weak references may have gone null, which is why
  // each pointer is tested.
  for (auto* button : {buyButton.get(), adsButton.get()})
    if (button) {
      button->gameObject()->SetActive(false);
      button->set_interactable(false);
    }
  UI_PopUp::OpenPopUp(sendData);
  // Finds the component that Build attached to this object; without it the dialog still opens,
  // just with no reveal.
  if (auto* reveal = gameObject()->GetComponent<UI_PopUpReveal>()) reveal->Play();
  // The price is read from VarList at each opening, not fixed in Build, so the text follows the
  // current value.
  if (platform::ui::Label* price = buyHeartToGemPriceText.get())
    price->set_text(LanguageManager::TranslateLanguage("tower_gem_price") + " " +
                    std::to_string(VarList::buyHeartToGemPrice));
  UpdateAdsButton();
}

void UI_PopUp_BuyHeart::UpdateAdsButton() {
  M_DataManager* data = M_DataManager::Instance();
  // Without a data manager the count shows as 0. With 3 left out of a daily 5, the label reads
  // "3/5".
  const int left = data ? data->dbUser.assetData.freeHeartRemainCount : 0;
  if (platform::ui::Label* count = buyHeartToAdsRemainCountText.get())
    count->set_text(std::to_string(left) + "/" + std::to_string(VarList::freeHeartCountToday));
  if (platform::ui::Button* ads = adsButton.get()) ads->set_interactable(false);
}

}  // namespace brisora
