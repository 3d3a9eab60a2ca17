/*
 * Assembles the resale page and connects its parts. The footer comes first because the entry
 * container needs its ResellControl, and the container comes before the tabs because each tab
 * points at it. Taps on an entry go to its ResellPartIcon, taps on a tab to its
 * ResellCartegoryButton, and the sell button to the control. The entries are a fixed pool that the
 * container fills with whatever category is listed.
 */
#include "shop/resale/ResellBuilder.h"

#include <array>
#include <string>

#include "app/widgets/UiKit.h"
#include "avatar/items/ChoicePopup.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/resale/ResellCartegoryButton.h"
#include "shop/resale/ResellControl.h"
#include "shop/resale/ResellPartIcon.h"
#include "shop/resale/ResellPartIconContainer.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;

struct Category {
  CharacterPartType type;
  const char* caption;
};
// One tab per row, from left to right. ACCESSORY_HEAD stands for the whole accessory range,
// because the container widens any accessory type to all of them; the other rows list just their
// own type.
constexpr std::array<Category, 6> kCategories = {{{CharacterPartType::HAIR_FRONT, "Hair"},
                                                  {CharacterPartType::TOP_INNER, "Top"},
                                                  {CharacterPartType::TOP_OUTER, "Outer"},
                                                  {CharacterPartType::SHOES, "Shoes"},
                                                  {CharacterPartType::ACCESSORY_HEAD, "Acc"},
                                                  {CharacterPartType::BOTTOM_PANTS, "Pants"}}};
// Side of an entry's square. Columns are 10 further apart than this and rows 40.
constexpr float kCell = 230;

platform::ui::Button* SmallButton(const char* name, GameObject* parent, platform::Vector2 pos, const char* text) {
  return K::Button(name, parent, {{70, 60}, pos}, UiPalette::kButton, {.text = text, .look = {.size = 34}});
}

// Builds pool entry `i` and hands its parts to the ResellPartIcon, which shows and hides them as
// the entry opens and collapses. They are not put into a collapsed state here; that happens when
// the entry gets its first item through SetItem.
ResellPartIcon* Entry(GameObject* list, int i) {
  // Four columns centred on the list, filled row by row. Entry 5 is column 1, row 1: x = (1 - 1.5)
  // * 240 = -120 and y = 330 - 270 = 60. The division i / 4 is done on integers before the cast,
  // which gives the row number.
  const float x = (static_cast<float>(i % 4) - 1.5f) * (kCell + 10), y = 330 - static_cast<float>(i / 4) * (kCell + 40);
  GameObject* go = K::Rect("ResellPartIcon" + std::to_string(i), list, {{kCell, kCell}, {x, y}});
  // The background takes no pointer hits; taps are left to the buttons on the entry.
  K::Paint(go, {0.5f, 0.56f, 0.72f, 1})->set_raycastTarget(false);
  auto* entry = go->AddComponent<ResellPartIcon>();
  entry->selectImage = K::Picture("selectImage", go, K::Box::Fill({-6, -6}), {1, 0.4f, 0.3f, 1});
  entry->itemIcon = GachaResultBuilder::BuildIcon("itemIcon", go, 170, 0, 15);
  // A fully transparent button with the icon's size and position (170 wide, at height 15), so
  // tapping the icon opens the entry.
  platform::ui::Button* tap = K::Button("selectButton", go, {{170, 170}, {0, 15}}, {1, 1, 1, 0});
  tap->onClick.Add(entry, [entry] { entry->OnSelect(); });
  entry->itemCountText = K::Text("itemCountText", go, {{200, 44}, {0, -95}}, {.size = 30, .color = {0.2f, 0.2f, 0.2f, 1}});
  entry->selectCountText = K::Text("selectCountText", go, {{80, 44}, {70, 80}}, {.size = 30, .color = {0.8f, 0, 0, 1}});
  GameObject* counts = K::Rect("countButtonObject", go, {{kCell, 70}, {0, -150}});
  SmallButton("minusButton", counts, {-60, 0}, "-")->onClick.Add(entry, [entry] { entry->DiscountCount(); });
  SmallButton("plusButton", counts, {60, 0}, "+")->onClick.Add(entry, [entry] { entry->AddCount(); });
  entry->countButtonObject = counts;
  // Overlaps the plus button: plus is at x = 60 and this one at x = 85, both at height -150. That
  // works because ResellPartIcon shows either the counting buttons or the cancel button, so a
  // change to one of those states must keep the other hidden.
  platform::ui::Button* cancel = SmallButton("cancleButton", go, {85, -150}, "x");
  cancel->onClick.Add(entry, [entry] { entry->OnCancle(); });
  entry->cancleButton = cancel->gameObject();
  return entry;
}

// Returns the control so that Build can give it to the container; the entries reach it later
// through the container's Init.
ResellControl* Footer(GameObject* page, ChoicePopup* popup) {
  GameObject* bar = K::Rect("ResellFooter", page, {{1040, 150}, {0, -640}});
  K::Paint(bar, {1, 0.96f, 0.88f, 1});
  auto* control = bar->AddComponent<ResellControl>();
  K::Text("coinMark", bar, {{60, 60}, {-470, 30}}, {.size = 40, .color = {0.85f, 0.6f, 0.1f, 1}}, "●");
  control->sellCoinText = K::Text("sellCoinText", bar, {{240, 60}, {-310, 30}}, {.size = 40});
  K::Text("crystalMark", bar, {{60, 60}, {-470, -35}}, {.size = 40, .color = {0.25f, 0.5f, 0.9f, 1}}, "◆");
  control->sellCrystalText = K::Text("sellCrystalText", bar, {{240, 60}, {-310, -35}}, {.size = 40});
  control->sellCountText = K::Text("sellCountText", bar, {{160, 60}, {20, 0}}, {.size = 40});
  platform::ui::Button* sell = K::Button("sellButton", bar, {{320, 120}, {330, 0}}, {0.95f, 0.45f, 0.4f, 1});
  control->sellButton = sell;
  control->sellButtonText = K::Text("sellButtonText", sell->gameObject(), K::Box::Fill(), {.size = 40, .color = platform::Color::White()}, "SELL");
  // The popup belongs to the caller and is only referenced; without one, OnSell does nothing.
  control->sellPopup = popup;
  sell->onClick.Add(control, [control] { control->OnSell(); });
  return control;
}

}  // namespace

GameObject* ResellBuilder::Build(GameObject* canvas, ChoicePopup* popup) {
  GameObject* page = K::Rect("resellCanvas", canvas, K::Box::Fill());
  K::Paint(page, {0.96f, 0.97f, 1, 1});
  K::Text("ResellTitle", page, {{800, 80}, {0, 640}}, {.size = 48}, "Resale");
  ResellControl* control = Footer(page, popup);
  GameObject* list = K::Rect("resellList", page, {{1040, 1000}, {0, 0}});
  auto* container = list->AddComponent<ResellPartIconContainer>();
  container->resellControl = control;
  // The order matters: the container shows row i of a category in pool entry i, so the push order
  // is the order on screen.
  for (int i = 0; i < kPoolSize; ++i) container->resellPartIconPool.push_back(Entry(list, i));
  container->noneItemText = K::Text("noneItemText", list, {{800, 100}, {0, 200}}, {.size = 40}, "Nothing to sell")->gameObject();
  for (size_t i = 0; i < kCategories.size(); ++i) {
    const Category& c = kCategories[i];
    const std::string name = "ResellCategory" + std::to_string(static_cast<int>(c.type));
    // Six tabs centred on the page: x runs from -430 to 430 in steps of 172, leaving 7 between
    // tabs of width 165.
    platform::ui::Button* tab = K::Button(name, page, {{165, 80}, {(static_cast<float>(i) - 2.5f) * 172, 540}},
                                          {0.8f, 0.85f, 1, 1}, {.text = c.caption, .look = {.size = 30}});
    auto* button = tab->gameObject()->AddComponent<ResellCartegoryButton>();
    button->partType = c.type;
    button->resellPartIconContainer = container;
    button->selectImage = K::Picture("selectImage", tab->gameObject(), {{165, 10}, {0, -45}}, {0.9f, 0.3f, 0.3f, 1});
    tab->onClick.Add(button, [button] { button->OnClick(); });
  }
  // Hidden only after everything is built and wired; the caller activates the returned page to
  // show it.
  page->SetActive(false);
  return page;
}

}  // namespace brisora
