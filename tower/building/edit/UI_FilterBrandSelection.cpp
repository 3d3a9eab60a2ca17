/*
 * Lets a brand be chosen by value on top of a selection that works by index. AddBrand ties the two
 * together, and Select turns the brand into its index, updates the caption and image, then passes
 * the index to the base.
 */
#include "tower/building/edit/UI_FilterBrandSelection.h"

#include <algorithm>

namespace brisora {

UI_FilterSelection::SelectionElement& UI_FilterBrandSelection::AddBrand(BrandType brand, std::string caption,
                                                                         platform::GameObject* checkObject) {
  // `brands` and the base's elements share their indexes, so both must grow together.
  brands.push_back(brand);
  return AddElement(std::move(caption), checkObject);
}

void UI_FilterBrandSelection::Select(BrandType brandType) {
  const auto it = std::find(brands.begin(), brands.end(), brandType);
  // A brand that was not added leaves the current selection as it is.
  if (it == brands.end()) return;
  const int index = static_cast<int>(it - brands.begin());
  SetNowSelectionBrand(brandType);
  if (auto* name = nowSelectedBrandName.get()) name->set_text(selectionElements[index]->selectionString);
  UI_FilterSelection::Select(index);
}

void UI_FilterBrandSelection::SetNowSelectionBrand(BrandType brand) {
  nowSelectionBrand_ = brand;
  const bool all = brand == BrandType::None;
  // The all-brands caption and the brand image take turns: one is shown while the other is hidden.
  if (platform::GameObject* caption = allBrandTextObject.get()) caption->SetActive(all);
  if (platform::ui::Image* image = nowSelectedBrandImage.get()) {
    image->gameObject()->SetActive(!all);
    if (!all) image->set_color(BrandColor(brand));
  }
}

platform::Color UI_FilterBrandSelection::BrandColor(BrandType brand) {
  static constexpr platform::Color kColors[] = {{0.95f, 0.75f, 0.3f, 1}, {0.45f, 0.65f, 0.9f, 1}, {0.55f, 0.8f, 0.5f, 1},
                                                {0.85f, 0.5f, 0.7f, 1},  {0.6f, 0.5f, 0.85f, 1},  {0.9f, 0.55f, 0.4f, 1}};
  const int n = static_cast<int>(brand);
  // Values past the table wrap round: 7 % 6 is 1, the second colour. Negatives are caught first,
  // as they cannot index the table.
  return n < 0 ? platform::Color::White() : kColors[n % std::size(kColors)];
}

}  // namespace brisora
