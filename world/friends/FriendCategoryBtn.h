#pragma once
// One tab of the friend screen: a tap plays the click and switches the screen to the tab's
// category; ActiveCategory paints the tab for the chosen one (background colour 0 when chosen, 1
// otherwise) and labels it: the friend tab with "(count/20)", the request tab with its word.

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/friends/FriendCategory.h"

namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {

class FriendCanvas;

class FriendCategoryBtn : public platform::Behaviour<FriendCategoryBtn> {
 public:
  FriendCategory category = FriendCategory::LIST;  // set in the scene
  platform::Weak<platform::ui::Button> button;
  platform::Weak<platform::ui::Image> bgImg;
  platform::Weak<platform::ui::Label> categoryText;
  std::array<platform::Color, 2> colors{};  // [0] chosen, [1] the others

  void InitCategoryBtn(FriendCanvas* canvas);
  void OnClicked();
  void ActiveCategory(FriendCategory chosen);

 private:
  platform::Weak<FriendCanvas> canvas_;
};

}  // namespace brisora
