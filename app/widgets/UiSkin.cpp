#include "app/widgets/UiSkin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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

void UiSkin::DressTab(ui::Image* image, bool on) { Slice(image, on ? "tab_on" : "tab_off"); }

const char* UiSkin::IconOf(std::string_view buttonName) {
  static constexpr std::pair<const char*, const char*> kWords[] = {
      {"leave", "icon_arrow_left"}, {"back", "icon_arrow_left"}, {"prev", "icon_arrow_left"},
      {"next", "icon_arrow_right"}, {"close", "icon_close"},     {"setting", "icon_settings"},
      {"world", "icon_world"},      {"custom", "icon_custom"},   {"studio", "icon_studio"},
      {"shop", "icon_shop"},        {"friend", "icon_friends"},  {"chat", "icon_chat"},
      {"whisper", "icon_chat"},     {"heart", "icon_heart"},     {"coin", "icon_coin"},
      {"crystal", "icon_crystal"},
  };
  std::string lower(buttonName);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [word, icon] : kWords)
    if (lower.find(word) != std::string::npos) return icon;
  return nullptr;
}

std::shared_ptr<platform::render::Sprite> UiSkin::Picture(const char* sprite) {
  return platform::render::AtlasLibrary::Current().GetSprite(kAtlas, sprite);
}

void UiSkin::Slice(ui::Image* image, const char* sprite) {
  auto picture = Picture(sprite);
  if (!picture) return;
  image->set_sprite(std::move(picture));
  image->set_type(ui::ImageType::Sliced);
}

}  // namespace brisora
