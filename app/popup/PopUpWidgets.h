#pragma once
// The pieces popups are built from: rects, a dimming backdrop, labels, coloured buttons and the
// white window with a title and a contents label. Shared by every popup builder.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class PopUpWidgets {
 public:
  static inline const platform::Color kConfirmColor{0.95f, 0.55f, 0.65f};
  static inline const platform::Color kNoColor{0.6f, 0.62f, 0.7f};

  static platform::GameObject* Rect(const std::string& name, platform::GameObject* parent, platform::Vector2 size,
                                    platform::Vector2 pos);
  // Full-screen dimming that also swallows taps meant for the screen below.
  static platform::ui::Image* Backdrop(platform::GameObject* parent);
  // A centred, word-wrapped label that takes no taps.
  static platform::ui::Label* Text(const std::string& name, platform::GameObject* parent, platform::Vector2 size,
                                   platform::Vector2 pos, float fontSize, platform::Color color);
  // A 300 x 130 button with a "Text" label that shrinks long captions.
  static platform::ui::Button* MakeButton(const std::string& name, platform::GameObject* parent, platform::Vector2 pos,
                                          platform::Color color, const std::string& text);
  // A dimmed full-screen popup with a "Window" holding "txtTitle" and "txtContents".
  static platform::GameObject* Window(const std::string& name, platform::GameObject* root,
                                      platform::Weak<platform::ui::Label>& title,
                                      platform::Weak<platform::ui::Label>& contents);
};

}  // namespace brisora
