#pragma once
// Builds the screenshot view on "screenShotCanvas": the capture box (shading "topBoxRect" and
// "bottomBoxRect", the slide area "captureBoxSlide", the handles "upHandle" and "downHandle" on
// "captureBoxScaler"), the size buttons "squareSizeButton", "fullSizeButton" and "freeSizeButton",
// the picture button "pictureButton", "shareButton", "gifButton", the controller "StudioScreenShot",
// and the GIF recorder "GifRecorder" with its loading layer "gifLoadingCanvas" ("gifProgressText").

#include "platform/core/GameObject.h"

namespace brisora {

class NoticeBar;
class StudioScreenShot;

class StudioScreenShotBuilder {
 public:
  // `hidden`: what the controller hides while it takes a picture (besides its own controls).
  static StudioScreenShot* Build(platform::GameObject* screenShotCanvas, platform::GameObject* hidden,
                                 NoticeBar* noticeBar);
};

}  // namespace brisora
