#include "app/widgets/UiSkin.h"

#include <algorithm>
#include <array>

#include "app/widgets/UiPalette.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace ui = platform::ui;
using P = UiPalette;

void UiSkin::DressButton(ui::Image* image) { Slice(image, kButton); }

void UiSkin::DressPanel(ui::Image* image) {
  if (IsPanelColor(image->color())) Slice(image, kPanel);
}

bool UiSkin::IsPanelColor(platform::Color c) {
  constexpr std::array kPanels{P::kWindow, P::kPanelPaper, P::kPanelMist, P::kPanelSettings, P::kCell};
  return std::find(kPanels.begin(), kPanels.end(), c) != kPanels.end();
}

void UiSkin::Slice(ui::Image* image, const char* sprite) {
  auto picture = platform::render::AtlasLibrary::Current().GetSprite(kAtlas, sprite);
  if (!picture) return;
  image->set_sprite(std::move(picture));
  image->set_type(ui::ImageType::Sliced);
}

}  // namespace brisora
