#pragma once
// Reads a screen rectangle into a texture and saves it as a PNG into the gallery album, after the
// storage write permission (asked when missing; a refusal opens the app's settings page).

#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/render/Texture.h"

namespace brisora {

class StudioScreenShotModule : public platform::Behaviour<StudioScreenShotModule> {
 public:
  StudioScreenShotModule() = default;
  StudioScreenShotModule(const StudioScreenShotModule&) = delete;

  static constexpr const char* kAlbum = "Brisora";
  static constexpr const char* kFileName = "velmo_studio.png";

  // `captureCallback` hears whether the picture was saved.
  using CaptureCallback = std::function<void(bool saved)>;

  platform::Routine CRSaveScreenshot(CaptureCallback captureCallback, platform::Rect rect);
  // The screen rectangle (lower-left origin, truncated to whole pixels) of the last frame.
  static std::shared_ptr<platform::render::Texture> Capture(platform::Rect rect);
  bool SaveTexture(std::shared_ptr<platform::render::Texture> tex);
  void OpenAppSetting();

 private:
  platform::Routine EnsureWritePermission(bool& granted);
};

}  // namespace brisora
