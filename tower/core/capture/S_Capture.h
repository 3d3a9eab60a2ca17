#pragma once
// Takes a picture of a region of the finished frame (CaptureRegion), keeps it for the capture
// dialog, saves it as a PNG into the gallery's tower album and shares it. The part of the region
// off the screen is filled with the main camera's background colour. A save asks for the storage
// permission first; a refusal ends it unsaved. One save runs at a time (a press while one runs is
// dropped), and the callback hears whether the picture was written.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class S_Capture : public L_Singletone<S_Capture> {
 public:
  using Texture = platform::render::Texture;
  static constexpr const char* kAlbum = "Plumrise";
  static constexpr const char* kShareText = "Plumrise !";

  platform::Weak<platform::GameObject> SharePopupWatermark;  // shown only while the frame is taken
  float imageHeightProportionScreenHeight = 1;
  float imageWidthProportionImageHeight = 1;
  platform::Vector2 imageCenter{};
  std::shared_ptr<Texture> createdTexture;
  // Shows or hides the scene's loading panel around a share (set by the scene).
  std::function<void(bool show)> showLoading;

  void Start() override;
  // The picture of the region around `center` (screen fractions); `callback` hears it (none for
  // an empty region, when the last picture stays).
  void TakeScreenshot(std::function<void(std::shared_ptr<Texture>)> callback, platform::Vector2 center,
                      float heightProportion, float widthProportion);
  void SaveImage(std::function<void(bool saved)> callback) { SaveImage(GetFileName(), std::move(callback)); }
  void SaveImage(const std::string& fileName, std::function<void(bool saved)> callback);
  // Saves the picture under a new name, then opens the share sheet with it.
  void ShareImage();
  static std::string GetFileName();
  void DestroyCaptureImage() { createdTexture.reset(); }
  bool IsSaving() const { return saving_; }
  const std::filesystem::path& lastSaved() const { return lastSaved_; }

  // The region of a `width` x `height` frame read into a new texture, the part outside the frame
  // in `fill`.
  static std::shared_ptr<Texture> ReadRegion(int x, int y, int width, int height, int screenWidth, int screenHeight,
                                             platform::Color fill);

 private:
  platform::Routine Capture(std::function<void(std::shared_ptr<Texture>)> callback);
  platform::Routine Save(std::string fileName, std::function<void(bool saved)> callback, bool share);
  bool Write(const std::string& fileName);

  bool saving_ = false;
  std::filesystem::path lastSaved_;
};

}  // namespace brisora
