/*
 * Takes a save from permission to gallery as one coroutine, in which every path that runs to its
 * end reports once through the callback. The permission is settled before the pixels are read.
 * Capture is also used for sharing and returns null on failure, which SaveTexture passes on as a
 * failed save.
 */
#include "studio/capture/StudioScreenShotModule.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/device/Permissions.h"

namespace brisora {

namespace device = platform::device;

platform::Routine StudioScreenShotModule::EnsureWritePermission(bool& granted) {
  device::Permissions& permissions = device::Permissions::Of(app());
  granted = permissions.Has(device::kWriteStoragePermission);
  if (granted) co_return;
  // Shared with the request's callback, so the answer has a place to go even if this coroutine is
  // gone by then. The optional stays empty until the player answers, which tells waiting from
  // refusal.
  auto answer = std::make_shared<std::optional<bool>>();
  permissions.Request(device::kWriteStoragePermission, [answer](bool ok) { *answer = ok; });
  co_await platform::WaitUntil([&answer] { return answer->has_value(); });
  granted = **answer;
}

platform::Routine StudioScreenShotModule::CRSaveScreenshot(CaptureCallback captureCallback, platform::Rect rect) {
  co_await platform::WaitForEndOfFrame{};
  bool granted = false;
  co_await EnsureWritePermission(granted);
  if (!granted) {
    OpenAppSetting();
    if (captureCallback) captureCallback(false);
    co_return;
  }
  // The hidden controls are off the picture from the next drawn frame on.
  co_await platform::NextFrame{};
  co_await platform::WaitForEndOfFrame{};
  const bool saved = SaveTexture(Capture(rect));
  if (captureCallback) captureCallback(saved);
}

// Must run at the end of a frame, when the screen is fully drawn; the save waits for that just
// before calling it. A width or height below one pixel gives null.
std::shared_ptr<platform::render::Texture> StudioScreenShotModule::Capture(platform::Rect rect) {
  const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  if (w <= 0 || h <= 0) return nullptr;
  auto tex = platform::render::Texture::Create(w, h);
  if (!tex->ReadPixels({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}, 0, 0))
    return nullptr;
  return tex;
}

bool StudioScreenShotModule::SaveTexture(std::shared_ptr<platform::render::Texture> tex) {
  if (!tex) return false;
  const platform::data::Bytes png = tex->EncodeToPNG();
  // The encoded bytes are all the gallery needs, so this reference to the texture is dropped
  // before the write.
  tex.reset();
  auto saved = device::Gallery::Of(app()).Save(png, kAlbum, kFileName);
  if (!saved) {
    platform::Log::Warning("studio picture not saved: " + saved.error());
    return false;
  }
  platform::Log::Info("studio picture saved: " + saved.value().string());
  return true;
}

void StudioScreenShotModule::OpenAppSetting() { device::Device::Of(app()).OpenAppSettings(); }

}  // namespace brisora
