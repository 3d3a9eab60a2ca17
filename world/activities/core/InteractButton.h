#pragma once
// The on-screen button of a spot's panel: while the panel object is active, a button on the
// activity canvas ("btn" + the spot object's name) stands over the panel's world point, captioned
// with the spot's text key; a tap calls the spot's OnClickedInteraction. Without a spot it shows
// `labelKey` and a tap calls `tapped`. It hides with the panel and goes with it; placing it each
// frame allocates nothing. A button on an avatar (`overAvatar`) hangs in a small world-space canvas
// of its own under the object instead and moves and sorts with the avatar.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::render {
class Sprite;
}
namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {

class ApprochInteract;

class InteractButton : public platform::Behaviour<InteractButton> {
 public:
  static constexpr int kCanvasOrder = 8;
  static constexpr const char* kCanvasName = "ActivityCanvas";
  // Buttons on avatars: drawn over the avatars, under every name tag (order 29000), quiz board and
  // balloon, and under the screen's controls.
  static constexpr const char* kAvatarCanvasName = "AvatarButtonCanvas";
  static constexpr const char* kAvatarLayer = "CHARACTER_ACCESORRY";
  static constexpr int kAvatarOrder = 28000;
  static constexpr float kAvatarScale = 0.02f;  // world units per canvas unit, as the name tags
  static constexpr platform::Vector2 kAvatarSize{220, 90};

  platform::Weak<ApprochInteract> spot;
  platform::Weak<platform::ui::Button> button;
  platform::Weak<platform::ui::Label> label;
  platform::Weak<platform::ui::Image> picture;  // the spot's picture, made when one is first shown
  std::string labelKey;           // without a spot
  std::function<void()> tapped;   // without a spot; goes with this button
  bool overAvatar = false;        // in a world-space canvas on the avatar

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Build();
  platform::GameObject* AvatarCanvas();
  void Place();
  void Caption();
  void Dress();
  std::string shownKey_;
  std::shared_ptr<platform::render::Sprite> shownSprite_;
};

}  // namespace brisora
