#pragma once
// What the scene builders of every subsystem share: the big buttons of the title and the lobby, a
// screen's full-screen backdrop, the scene's title at the top and the way out at the bottom, and
// the plain stand-in of a scene whose screen comes later. The top controls end where the banner's
// offset expects them (the builder adds AdTopUI to the title); texts are translated here from keys.

#include <functional>
#include <string>
#include <string_view>

#include "app/widgets/UiKit.h"

namespace brisora {

class SceneKit {
 public:
  using GameObject = platform::GameObject;
  using Color = platform::Color;
  // How a scene's buttons switch scenes: the composition root passes the app's scene mover.
  using MoveScene = std::function<void(std::string_view)>;

  // Top controls end 40 units below the screen's top edge; the bottom buttons sit above its bottom.
  static constexpr float kTopControlsTop = 960 - 40;
  static constexpr float kBottomButtonY = -760;

  // A big button with a dark caption named `captionName` (700 x 150 at `pos` by default).
  static platform::ui::Button* BigButton(const char* name, const char* captionName, GameObject* parent,
                                         const std::string& text, const UiKit::Box& box,
                                         Color color = UiPalette::kButton);
  static platform::ui::Button* BigButton(const char* name, const char* captionName, GameObject* parent,
                                         const std::string& text, platform::Vector2 pos,
                                         Color color = UiPalette::kButton);
  // A full-screen "Background" panel showing the UI atlas picture, or its flat colour without one.
  static platform::ui::Image* Backdrop(GameObject* canvas, std::string_view sprite, Color flat);
  // The scene's name, "SceneName", at the top of the screen.
  static platform::ui::Label* Title(GameObject* canvas, std::string_view titleKey);
  // The way out, "leaveButton", at the bottom of the screen.
  static platform::ui::Button* LeaveButton(GameObject* canvas);

  // A scene whose screen comes later: the canvas "<scene>Canvas" with a plain "Background" and the
  // title.
  struct StandIn {
    GameObject* canvas = nullptr;
    GameObject* title = nullptr;
  };
  static StandIn PlainStandIn(std::string_view scene, std::string_view titleKey);
};

}  // namespace brisora
