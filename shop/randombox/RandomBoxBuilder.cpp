/*
 * Creates one button per box type and wires it to the popup and result screen shared by the whole
 * row. The component on each button gets its type, labels and targets here, and a click goes to
 * its OnClick.
 */
#include "shop/randombox/RandomBoxBuilder.h"

#include <array>
#include <string>

#include "app/widgets/UiKit.h"
#include "avatar/items/ChoicePopup.h"
#include "shop/gacha/GachaResult.h"
#include "shop/randombox/AllRandomBoxButton.h"

namespace brisora {

namespace {

using K = UiKit;

// Paired by index with kColors: entry i of both describes the same button, so reorder or extend
// them together.
constexpr std::array<GachaBoxType, 3> kBoxes = {GachaBoxType::YELLOW, GachaBoxType::RUBY, GachaBoxType::DIA};
constexpr std::array<platform::Color, 3> kColors = {{{1, 0.85f, 0.35f, 1}, {1, 0.55f, 0.6f, 1}, {0.6f, 0.85f, 1, 1}}};

}  // namespace

void RandomBoxBuilder::Build(platform::GameObject* page, float y, ChoicePopup* popup, GachaResult* result) {
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    // Centres three buttons on the page at x = -345, 0 and 345; with a width of 325 that leaves
    // gaps of 20.
    const float x = (static_cast<float>(i) - 1) * 345;
    const std::string name = "RandomBox" + std::string(GachaBoxTypeName(kBoxes[i]));
    platform::ui::Button* button = K::Button(name, page, {{325, 140}, {x, y}}, kColors[i]);
    auto* box = button->gameObject()->AddComponent<AllRandomBoxButton>();
    box->gachaBoxType = kBoxes[i];
    box->nameText = K::Text("nameText", button->gameObject(), {{300, 60}, {0, 30}}, {.size = 34});
    box->priceText = K::Text("priceText", button->gameObject(), {{300, 50}, {0, -35}}, {.size = 30});
    box->popup = popup;
    box->gachaResult = result;
    button->onClick.Add(box, [box] { box->OnClick(); });
  }
}

}  // namespace brisora
