#pragma once
// Builds a two-button question of the shop (a ChoicePopup or a popup derived from it) in the
// popups' style, hidden, filling `parent`: "Window" with its title and text, "leftButton" and
// "rightButton" with their labels; `dress(popup, window)` adds the popup's own parts.

#include <string>

#include "app/popup/PopUpWindow.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

class ShopChoicePopup {
 public:
  template <class Popup, class Dress>
  static Popup* Build(const std::string& name, platform::GameObject* parent, Dress dress) {
    platform::App& app = platform::App::Current();
    app.BeginBuild();
    platform::Weak<platform::ui::Label> title, script;
    platform::GameObject* go = PopUpWindow::Build(name, parent, title, script);
    auto* popup = go->AddComponent<Popup>();
    popup->titleText = title;
    popup->scriptText = script;
    platform::GameObject* window = go->FindChild("Window");
    popup->leftButton = Button(window, "leftButton", -180, UiPalette::kButtonConfirm, popup->leftButtonText);
    popup->rightButton = Button(window, "rightButton", 180, UiPalette::kButtonNo, popup->rightButtonText);
    dress(*popup, window);
    go->SetActive(false);
    app.EndBuild();
    return popup;
  }

 private:
  static platform::ui::Button* Button(platform::GameObject* window, const std::string& name, float x, platform::Color color,
                                      platform::Weak<platform::ui::Label>& label) {
    platform::ui::Button* button = PopUpWindow::Button(name, window, {x, -250}, color, "", name + "Text");
    label = button->gameObject()->FindChild(name + "Text")->GetComponent<platform::ui::Label>();
    return button;
  }
};

}  // namespace brisora
