#pragma once
// Builds the developer icon tool in code (not part of the game's start-up): a capture camera set,
// the rig switches on its front rig, the icon camera, an icon cache wired to them, and a screen
// canvas with the part-type list "captureDropDown" and the start button "btnStartCapture".

namespace platform {
class GameObject;
}

namespace brisora {

class CustomIconCaptureManager;

class IconCaptureBuilder {
 public:
  static CustomIconCaptureManager* Build(platform::GameObject* parent = nullptr);
};

}  // namespace brisora
