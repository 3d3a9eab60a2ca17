/*
 * Builds the popup window and its buttons from UiKit calls, with colours from UiPalette. Build
 * fills the caller's two weak label references and returns the full-screen object, so switching
 * that object off removes the dimming as well as the window.
 */
#include "app/popup/PopUpWindow.h"

#include "app/widgets/UiKit.h"

namespace brisora {

using K = UiKit;
using P = UiPalette;

platform::GameObject* PopUpWindow::Build(const std::string& name, platform::GameObject* root,
                                         platform::Weak<platform::ui::Label>& title,
                                         platform::Weak<platform::ui::Label>& contents) {
  platform::GameObject* go = K::Rect(name, root, K::Box::Fill());
  K::Panel("Backdrop", go, P::kDim);  // also swallows taps meant for the screen below
  // Child of the full-screen object and created after the backdrop, so it lies over the dimming.
  platform::GameObject* window = K::Image("Window", go, {{900, 720}}, P::kWindow)->gameObject();
  title = K::Text("txtTitle", window, {{820, 120}, {0, 250}}, {.size = 60, .color = P::kInkTitle});
  contents = K::Text("txtContents", window, {{820, 300}, {0, 20}}, {.size = 46, .color = P::kInkBody});
  return go;
}

platform::ui::Button* PopUpWindow::Button(const std::string& name, platform::GameObject* parent,
                                          platform::Vector2 pos, platform::Color color, const std::string& text,
                                          const std::string& captionName) {
  // The caption stays on one line and shrinks from 52 to no less than 24.
  const K::TextLook look{.size = 52, .color = P::kCaptionLight, .wrap = false, .shrinkTo = 24};
  return K::Button(name, parent, {{300, 130}, pos}, color, {.text = text, .look = look, .name = captionName});
}

}  // namespace brisora
