/*
 * Switches a package page between its normal and premium layout. SetPackageText picks a set of two
 * positions and a date material, and Place applies it to the labels.
 */
#include "shop/package/PackageTextControl.h"

#include "app/labels/TextFontTable.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

// A null label or one without a RectTransform is left alone, so callers can pass a weak
// reference's result directly.
void MoveTo(platform::ui::Label* label, platform::Vector2 at) {
  if (platform::ui::RectTransform* rect = label ? label->gameObject()->GetComponent<platform::ui::RectTransform>() : nullptr)
    rect->set_anchoredPosition(at);
}

}  // namespace

void PackageTextControl::SetPackageText(FeaturedOfferPage::SpecialOfferType specialOfferType) {
  using Type = FeaturedOfferPage::SpecialOfferType;
  if (specialOfferType == Type::Random || specialOfferType == Type::Fixed)
    Place(normalTitlePosition, normalTimePosition, normalSubTextMaterial);
  else if (specialOfferType == Type::Premium)
    Place(premiumTitlePosition, premiumTimePosition, premiumSubTextMaterial);
}

// The material goes to the date alone; the title changes only its place.
void PackageTextControl::Place(platform::Vector2 title, platform::Vector2 time, TextMaterialType material) {
  MoveTo(titleText.get(), title);
  platform::ui::Label* date = timeText.get();
  MoveTo(date, time);
  if (date) date->set_fontSharedMaterial(TextFontTable::GetMaterial(FontType::NOTO, material));
}

// Positions and materials are plain values and need no remapping.
void PackageTextControl::RemapReferences(const platform::CloneMap& map) {
  titleText = map.Map(titleText.get());
  timeText = map.Map(timeText.get());
}

}  // namespace brisora
