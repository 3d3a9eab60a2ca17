/*
 * Gives UI images their atlas pictures and finds the icon that fits a button's name. The three
 * Dress functions end in Slice, which asks Picture for the sprite and then sets it together with
 * the sliced type. IconOf works on text alone: Words splits the name, one word is chosen as the
 * action, and that word is looked up in a small table. Nothing is stored between calls.
 */
#include "app/widgets/UiSkin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "app/widgets/UiPalette.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace ui = platform::ui;
using P = UiPalette;

void UiSkin::DressButton(ui::Image* image) { Slice(image, kButton); }

// Reads the image's colour at the moment of the call, so the colour has to be set first.
void UiSkin::DressPanel(ui::Image* image) {
  if (IsPanelColor(image->color())) Slice(image, kPanel);
}

bool UiSkin::IsPanelColor(platform::Color c) {
  constexpr std::array kPanels{P::kWindow, P::kPanelPaper, P::kPanelMist, P::kPanelSettings, P::kCell};
  return std::find(kPanels.begin(), kPanels.end(), c) != kPanels.end();
}

void UiSkin::DressTab(ui::Image* image, bool on) { Slice(image, on ? "tab_on" : "tab_off"); }

namespace {

// The name's words, lower case: "btnLeaveWorld" gives btn, leave, world; "HAIR_BACK" hair, back.
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  bool lowerBefore = false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // A capital opens a word only after a lower-case letter or digit, so a run like "HAIR" stays
    // whole.
    if (c == '_' || words.empty() || (std::isupper(u) && lowerBefore)) words.emplace_back();
    if (c != '_') words.back() += static_cast<char>(std::tolower(u));
    lowerBefore = std::islower(u) || std::isdigit(u);
  }
  // Leading, trailing or doubled underscores leave empty words behind; dropping them keeps front,
  // back and index 1 meaningful.
  std::erase_if(words, [](const std::string& w) { return w.empty(); });
  return words;
}

}  // namespace

const char* UiSkin::IconOf(std::string_view buttonName) {
  static constexpr std::pair<std::string_view, const char*> kWords[] = {
      {"leave", "icon_arrow_left"}, {"back", "icon_arrow_left"}, {"prev", "icon_arrow_left"},
      {"next", "icon_arrow_right"}, {"close", "icon_close"},     {"setting", "icon_settings"},
      {"world", "icon_world"},      {"custom", "icon_custom"},   {"studio", "icon_studio"},
      {"shop", "icon_shop"},        {"friend", "icon_friends"},  {"chat", "icon_chat"},
      {"whisper", "icon_chat"},     {"heart", "icon_heart"},     {"coin", "icon_coin"},
      {"crystal", "icon_crystal"},  {"mini", "icon_minigame"},
  };
  // The word that says what the button does: the one after a "btn" or "Button" prefix, or the
  // first of a name ending in "Button".
  const std::vector<std::string> words = Words(buttonName);
  // Also keeps front() and back() off an empty list, which an empty name would give.
  if (words.size() < 2) return nullptr;
  const bool prefixed = words.front() == "btn" || words.front() == "button";
  if (!prefixed && words.back() != "button") return nullptr;
  std::string_view word = prefixed ? words[1] : words[0];
  // No key ends in "s", so cutting one letter lets singular and plural share an entry: "settings"
  // becomes "setting".
  if (word.size() > 1 && word.back() == 's') word.remove_suffix(1);  // settings, friends
  for (const auto& [key, icon] : kWords)
    if (word == key) return icon;
  return nullptr;
}

std::shared_ptr<platform::render::Sprite> UiSkin::Picture(const char* sprite) {
  return platform::render::AtlasLibrary::Current().GetSprite(kAtlas, sprite);
}

void UiSkin::Slice(ui::Image* image, const char* sprite) {
  auto picture = Picture(sprite);
  // Returning before either setter leaves the image's sprite and type as they were.
  if (!picture) return;
  image->set_sprite(std::move(picture));
  image->set_type(ui::ImageType::Sliced);
}

}  // namespace brisora
