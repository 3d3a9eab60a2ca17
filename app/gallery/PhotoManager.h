#pragma once
// The app's door to the device's pictures: pick an image from the gallery (asking for the read
// permission first and opening the app's settings page when it is refused), save a rectangle of
// the screen as a PNG into the gallery's "Screenshots" album (a second shot in the same second gets
// its own numbered file), and list the gallery's images. One instance per App, reached through
// Instance().

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Texture.h"

namespace brisora {

class PhotoManager : public platform::Behaviour<PhotoManager> {
 public:
  using TextureCallback = std::function<void(CallbackResult, std::shared_ptr<platform::render::Texture>)>;
  static constexpr const char* kScreenshotAlbum = "Screenshots";

  bool onGallery = false;
  bool onCapture = false;
  TextureCallback bringImageCallback;

  static PhotoManager* Instance();

  // Starts a pick; ignored (callback not kept) while one is in its permission steps. The callback
  // hears SUCCESS with the texture, NON_EXIST for an empty path, PERMISSION when refused, and
  // NONE when the player backs out of the picker.
  void OnClickedBringImagePath(TextureCallback callback);
  // The same pick answering the callback registered last.
  void OnClickedBringImagePath();
  void OnClickedTakePhoto() {}
  void CallbackImageFromGallery(const std::optional<std::string>& path);
  static std::shared_ptr<platform::render::Texture> LoadImageAtPath(const std::string& path);

  // Sizes of -1 mean the full screen; the corner is in screen pixels (bottom-left origin).
  void CaptureScreenShot(std::function<void()> captureCallback, int screenWidth, int screenHeight, int startX,
                         int startY);
  std::shared_ptr<platform::render::Texture> Capture(int screenWidth, int screenHeight, int startX, int startY);
  // Writes the texture as a PNG into the screenshot album and releases it; the saved path, or ""
  // when the write failed.
  std::string SaveTexture(std::shared_ptr<platform::render::Texture> texture);
  void OpenAppSetting();
  std::vector<std::string> GetAllGalleryImagePaths() const;

  // "<product>_yyyyMMddHHmmss.png" for the current local time.
  static std::string ScreenshotFileName();

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine ProcessbringPhoto();
  platform::Routine CRSaveScreenshot(std::function<void()> captureCallback, int screenWidth, int screenHeight,
                                     int startX, int startY);
  void Answer(CallbackResult result, std::shared_ptr<platform::render::Texture> texture);
  void CaptureAndSave(int screenWidth, int screenHeight, int startX, int startY);
};

}  // namespace brisora
