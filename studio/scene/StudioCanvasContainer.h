#pragma once
// The studio's canvas groups and its two views: editing (background, picture and controls) and
// screenshot (background, picture and the screenshot controls).

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioCanvasContainer : public platform::Behaviour<StudioCanvasContainer> {
 public:
  enum class StudioCanvasType { BACKGROUND = 0, STICKER = 1, BUTTON = 2, SCREENSHOT = 3, SCENE = 4 };

  platform::Weak<platform::GameObject> backgroundCanvas, stickerCanvs, buttonCanvas, topButtonCanvas,
      screenShotCanvas, sceneCanvas;  // scene

  void SetCanvas(StudioCanvasType type, bool active);
  void SetCustom();
  void SetScreenShot();
};

}  // namespace brisora
