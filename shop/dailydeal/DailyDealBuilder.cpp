/*
 * Lays out the daily-deal section and wires its parts to the components that run them. Build makes
 * the section, its title, badge and reset button, then one confirmation popup that the six slots
 * share. Slot makes each slot a button whose DailyDealElement keeps references to the icon, labels
 * and sold-out marker. No deal is filled in here: a slot shows one once SetElement is called on
 * it.
 */
#include "shop/dailydeal/DailyDealBuilder.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "avatar/items/ChoicePopup.h"
#include "shop/dailydeal/DailyDealPopup.h"
#include "shop/dailydeal/DailyDealElement.h"
#include "shop/dailydeal/DailyDealFreeIcon.h"
#include "shop/dailydeal/DailyDealPage.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;

// Three slots and two gaps of 20 take 3 * 320 + 2 * 20 = 1000 of the section's width of 1040.
constexpr float kSlotWidth = 320, kSlotHeight = 150;

DailyDealElement* Slot(GameObject* section, int i, DailyDealPopup* popup) {
  // Columns are centred on x = 0 and rows go down: slot 4 is in the middle column of the second
  // row, so x = 0 and y = 55 - 166 = -111, while slot 5 has x = 340.
  const float x = static_cast<float>(i % 3 - 1) * (kSlotWidth + 20);
  const float y = 55 - static_cast<float>(i / 3) * (kSlotHeight + 16);
  platform::ui::Button* button =
      K::Button("DailyDeal" + std::to_string(i), section, {{kSlotWidth, kSlotHeight}, {x, y}}, {1, 0.95f, 0.85f, 1});
  GameObject* go = button->gameObject();
  auto* element = go->AddComponent<DailyDealElement>();
  element->index = i;
  element->buybutton = button;
  element->itemIcon = GachaResultBuilder::BuildIcon("itemIcon", go, 110, -90, 0);
  element->countText = K::Text("countText", go, {{200, 60}, {-50, 30}}, {.size = 30});
  element->priceText = K::Text("priceText", go, {{170, 60}, {70, -35}}, {.size = 32});
  GameObject* sold = K::Rect("boughtObject", go, K::Box::Fill());
  // The shade covers the whole slot but is no raycast target; a bought slot is blocked by its
  // button being made non-interactable instead.
  K::Paint(sold, {0, 0, 0, 0.45f})->set_raycastTarget(false);
  K::Text("soldText", sold, K::Box::Fill(), {.size = 40, .color = platform::Color::White()}, "SOLD OUT");
  // Hidden until SetElementState finds the slot bought.
  sold->SetActive(false);
  element->boughtObject = sold;
  element->dailyDealPopup = popup;
  button->onClick.Add(element, [element] { element->OnClick(); });
  return element;
}

}  // namespace

DailyDealPage* DailyDealBuilder::Build(GameObject* page, float y, ChoicePopup* popup, GameObject* popups) {
  GameObject* section = K::Rect("DailyDealPage", page, {{1040, 2 * kSlotHeight + 90}, {0, y}});
  auto* deals = section->AddComponent<DailyDealPage>();
  platform::ui::Label* title = K::Text("DailyDealTitle", section, {{400, 60}, {-300, 165}}, {.size = 40}, "Daily Deals");
  GameObject* badge = K::Picture("DailyDealFreeIcon", title->gameObject(), {{36, 36}, {150, 20}}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  badge->AddComponent<DailyDealFreeIcon>();
  platform::ui::Button* reset =
      K::Button("resetButton", section, {{260, 64}, {380, 165}}, UiPalette::kButton, {.text = "Reset", .look = {.size = 30}});
  reset->onClick.Add(deals, [deals] { deals->OnClickResetShop(); });
  DailyDealPopup* confirm = DailyDealPopup::Build(popups);
  // The place in the array and the element's index agree; Buy later uses that index to mark the
  // deal in the catalogue.
  for (int i = 0; i < 6; ++i) deals->dailyDealElements[static_cast<size_t>(i)] = Slot(section, i, confirm);
  deals->resetPopup = popup;
  return deals;
}

}  // namespace brisora
