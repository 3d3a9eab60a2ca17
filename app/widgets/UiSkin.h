#pragma once
// Dresses the kit's images in the generated screen pictures: buttons in a raised nine-sliced box,
// windows, panels and cells in a sliced panel, tabs in their on/off pictures. Those are white, so the
// image's colour still tints them. A button's name picks its icon (IconOf). Rects, names and taps are
// not touched; an image stays a flat box of its colour where the UI atlas has no such picture.

#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace platform::render {
class Sprite;
}

namespace brisora {

class UiSkin {
 public:
  static constexpr const char* kAtlas = "UI";
  static constexpr const char* kButton = "btn_white";
  static constexpr const char* kPanel = "panel_white";

  static void DressButton(platform::ui::Image* image);
  // Only images of a window, panel or cell colour of the palette; others stay flat.
  static void DressPanel(platform::ui::Image* image);
  static bool IsPanelColor(platform::Color c);
  static void DressTab(platform::ui::Image* image, bool on);

  // The icon a button of that name shows, by the word after its "btn"/"Button" prefix or before
  // its "Button" suffix: "settingButton" the gear, "btnCloseCredit" the cross, "btnLeaveWorld" the
  // back arrow; null for other names ("categoryButtonHAIR_BACK", "btnYes").
  static const char* IconOf(std::string_view buttonName);
  // The UI atlas's picture of that name; null when the atlas is missing.
  static std::shared_ptr<platform::render::Sprite> Picture(const char* sprite);

 private:
  static void Slice(platform::ui::Image* image, const char* sprite);
};

}  // namespace brisora
