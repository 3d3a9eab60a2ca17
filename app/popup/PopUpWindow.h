#pragma once
// The popups' shapes, made with the UI kit: the dimmed full-screen popup with its white "Window"
// (title and contents labels) and the window's buttons. The popup canvas and the avatar's choice
// popup build their windows so; screens that want buttons in the popups' style use Button.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brisora {

class PopUpWindow {
 public:
  // A dimmed popup named `name` filling `root`, holding "Window" with "txtTitle" and "txtContents".
  static platform::GameObject* Build(const std::string& name, platform::GameObject* root,
                                     platform::Weak<platform::ui::Label>& title,
                                     platform::Weak<platform::ui::Label>& contents);
  // A 300 x 130 button whose light caption (named `captionName`) shrinks to fit long texts.
  static platform::ui::Button* Button(const std::string& name, platform::GameObject* parent, platform::Vector2 pos,
                                      platform::Color color, const std::string& text,
                                      const std::string& captionName = "Text");
};

}  // namespace brisora
