/*
 * Maps a canvas type to the scene objects it switches and builds the two views from that mapping.
 * Each view sets all five types, so the result does not depend on which view was active before,
 * and an unset canvas is passed over.
 */
#include "studio/scene/StudioCanvasContainer.h"

#include "platform/core/GameObject.h"

namespace brisora {

namespace {
void Switch(const platform::Weak<platform::GameObject>& canvas, bool active) {
  if (platform::GameObject* go = canvas.get()) go->SetActive(active);
}
}  // namespace

void StudioCanvasContainer::SetCanvas(StudioCanvasType type, bool active) {
  switch (type) {
    case StudioCanvasType::BACKGROUND: Switch(backgroundCanvas, active); break;
    case StudioCanvasType::STICKER: Switch(stickerCanvs, active); break;
    case StudioCanvasType::BUTTON: Switch(buttonCanvas, active); break;
    // One type drives two objects, so the top buttons appear and vanish together with the
    // screenshot canvas in both views.
    case StudioCanvasType::SCREENSHOT:
      Switch(screenShotCanvas, active);
      Switch(topButtonCanvas, active);
      break;
    case StudioCanvasType::SCENE: Switch(sceneCanvas, active); break;
  }
}

void StudioCanvasContainer::SetCustom() {
  SetCanvas(StudioCanvasType::BACKGROUND, true);
  SetCanvas(StudioCanvasType::STICKER, true);
  SetCanvas(StudioCanvasType::BUTTON, true);
  SetCanvas(StudioCanvasType::SCREENSHOT, false);
  SetCanvas(StudioCanvasType::SCENE, false);
}

void StudioCanvasContainer::SetScreenShot() {
  SetCanvas(StudioCanvasType::BACKGROUND, true);
  SetCanvas(StudioCanvasType::STICKER, true);
  SetCanvas(StudioCanvasType::BUTTON, false);
  SetCanvas(StudioCanvasType::SCREENSHOT, true);
  SetCanvas(StudioCanvasType::SCENE, false);
}

}  // namespace brisora
