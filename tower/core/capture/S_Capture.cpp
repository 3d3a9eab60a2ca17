/*
 * Turns a finished frame into a texture and, on request, into a gallery PNG and a share sheet.
 * Taking and saving are separate coroutines joined by createdTexture: a capture must have filled
 * it before a save can write anything. Sharing is a save that goes on to open the sheet with the
 * path in lastSaved_. The saving_ flag is set before a save coroutine starts and cleared once its
 * write has been tried.
 */
#include "tower/core/capture/S_Capture.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/Gallery.h"
#include "platform/device/Permissions.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tower/core/capture/CaptureRegion.h"

namespace brisora {

namespace device = platform::device;

void S_Capture::Start() {
  L_Singletone<S_Capture>::Start();
  if (platform::GameObject* mark = SharePopupWatermark.get()) mark->SetActive(false);
}

void S_Capture::TakeScreenshot(std::function<void(std::shared_ptr<Texture>)> callback, platform::Vector2 center,
                               float heightProportion, float widthProportion) {
  // Capture reads these fields only after its wait, so the values set last before the frame ends
  // decide the region.
  imageCenter = center;
  imageHeightProportionScreenHeight = heightProportion;
  imageWidthProportionImageHeight = widthProportion;
  StartCoroutine(Capture(std::move(callback)));
}

std::shared_ptr<S_Capture::Texture> S_Capture::ReadRegion(int x, int y, int width, int height, int screenWidth,
                                                          int screenHeight, platform::Color fill) {
  auto tex = Texture::Create(width, height,
                             platform::render::Color32::From(fill));
  // Clips the box to the screen and shifts the target by the amount cut off. With x = -50, width =
  // 200 and a screen 100 wide, source columns 0 to 99 land in texture columns 50 to 149, and the
  // rest keeps the fill. A box wholly off the screen reads nothing.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, screenWidth), y1 = std::min(y + height, screenHeight);
  if (x1 > x0 && y1 > y0)
    tex->ReadPixels({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                     static_cast<float>(y1 - y0)},
                    x0 - x, y0 - y);
  return tex;
}

platform::Routine S_Capture::Capture(std::function<void(std::shared_ptr<Texture>)> callback) {
  if (platform::GameObject* mark = SharePopupWatermark.get()) mark->SetActive(true);
  co_await platform::WaitForEndOfFrame{};
  const int screenWidth = platform::render::Screen::width(), screenHeight = platform::render::Screen::height();
  const std::optional<CaptureRegion> region =
      CaptureRegion::Of(screenWidth, screenHeight, imageCenter.x, imageCenter.y, imageHeightProportionScreenHeight,
                        imageWidthProportionImageHeight);
  // The frame is already drawn, so the mark stays in the picture. Hiding it before the region
  // check covers the empty-region exit too.
  if (platform::GameObject* mark = SharePopupWatermark.get()) mark->SetActive(false);
  if (!region) {
    platform::Log::Warning("Invalid bounds!");
    co_return;
  }
  platform::render::Camera* camera = platform::render::Camera::main();
  createdTexture = ReadRegion(region->x, region->y, region->width, region->height, screenWidth, screenHeight,
                              camera ? camera->backgroundColor() : platform::Color::Black());
  if (callback) callback(createdTexture);
}

void S_Capture::SaveImage(const std::string& fileName, std::function<void(bool saved)> callback) {
  // The callback of a dropped call is never run.
  if (saving_) return;
  saving_ = true;
  StartCoroutine(Save(fileName, std::move(callback), false));
}

void S_Capture::ShareImage() {
  if (saving_) return;
  saving_ = true;
  StartCoroutine(Save(GetFileName(), {}, true));
}

// The name is taken by value because the coroutine outlives the caller's string across its waits.
platform::Routine S_Capture::Save(std::string fileName, std::function<void(bool saved)> callback, bool share) {
  device::Permissions& permissions = device::Permissions::Of(app());
  bool granted = permissions.Has(device::kWriteStoragePermission);
  if (!granted) {
    // Shared by the request's callback and the wait below, so the answer has a place to live
    // whichever of them lets go last.
    auto answer = std::make_shared<std::optional<bool>>();
    permissions.Request(device::kWriteStoragePermission, [answer](bool ok) { *answer = ok; });
    co_await platform::WaitUntil([answer] { return answer->has_value(); });
    granted = **answer;
  }
  co_await platform::WaitForEndOfFrame{};
  const bool saved = granted && Write(fileName);
  // Cleared before the callback, so the callback may itself start another save.
  saving_ = false;
  if (callback) callback(saved);
  if (!share || !saved) co_return;
  co_await platform::WaitForEndOfFrame{};
  if (showLoading) showLoading(true);
  co_await platform::WaitForSeconds(1);
  if (showLoading) showLoading(false);
  device::ShareSheet::Of(app()).Share(lastSaved_, "", kShareText);
}

bool S_Capture::Write(const std::string& fileName) {
  if (!createdTexture) return false;
  auto saved = device::Gallery::Of(app()).Save(createdTexture->EncodeToPNG(), kAlbum, fileName);
  if (!saved) {
    platform::Log::Warning("tower picture not saved: " + saved.error());
    return false;
  }
  lastSaved_ = saved.value();
  return true;
}

std::string S_Capture::GetFileName() { return CaptureRegion::FileName(platform::data::DateTime::Now()); }

}  // namespace brisora
