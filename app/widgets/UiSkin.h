#pragma once
// Dresses the kit's images in the generated screen pictures: buttons in a raised nine-sliced box,
// windows, panels and cells in a sliced panel. Both pictures are white, so the image's colour still
// tints them and the palette keeps deciding what a screen looks like. Rects, names and taps are not
// touched; an image stays a flat box of its colour where the UI atlas has no such picture.

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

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

 private:
  static void Slice(platform::ui::Image* image, const char* sprite);
};

}  // namespace brisora
