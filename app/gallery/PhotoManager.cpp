/*
 * Runs two coroutine flows, one picking a gallery image and one saving a screenshot. Both wait for
 * the end of the frame, request their storage permission if it is not held, and check it again
 * once the app has the focus. The outcomes of a pick reach the caller through Answer, while a
 * screenshot goes through Capture and SaveTexture and reports just that it has ended. Of the two
 * flags, only onGallery turns away a new request.
 */
#include "app/gallery/PhotoManager.h"

#include <ctime>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/device/Permissions.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Renderer.h"

namespace brisora {

namespace device = platform::device;
using platform::render::Texture;

PhotoManager* PhotoManager::Instance() {
  return platform::App::CurrentSingleton<PhotoManager>();
}

void PhotoManager::Awake() { app().services().ClaimSingleton(this); }

void PhotoManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void PhotoManager::OnClickedBringImagePath(TextureCallback callback) {
  // Tested before the callback is stored, so a call that is turned away cannot replace the
  // callback of the pick in progress.
  if (onGallery) return;
  bringImageCallback = std::move(callback);
  StartCoroutine(ProcessbringPhoto());
}

void PhotoManager::OnClickedBringImagePath() {
  if (onGallery) return;
  StartCoroutine(ProcessbringPhoto());
}

platform::Routine PhotoManager::ProcessbringPhoto() {
  onGallery = true;
  co_await platform::WaitForEndOfFrame{};
  auto& permissions = device::Permissions::Instance();
  if (!permissions.Has(device::kReadStoragePermission)) {
    // The reply is ignored because Has is asked again below.
    permissions.Request(device::kReadStoragePermission, [](bool) {});
    // Without this pause the focus test could pass before the permission dialog has taken the
    // focus away.
    co_await platform::WaitForSeconds(0.2f);
    co_await platform::WaitUntil([this] { return app().focused(); });
    if (!permissions.Has(device::kReadStoragePermission)) {
      OpenAppSetting();
      Answer(CallbackResult::PERMISSION, nullptr);
      onGallery = false;
      co_return;
    }
  }
  // Cleared before the picker opens, so the flag covers the permission steps and not the time
  // spent choosing a picture.
  onGallery = false;
  // The picker may answer after this object is gone; the weak reference then drops the answer.
  platform::Weak<PhotoManager> self(this);
  device::Gallery::Instance().PickImage("", "image/*", [self](std::optional<std::string> path) {
    if (PhotoManager* m = self.get()) m->CallbackImageFromGallery(path);
  });
}

void PhotoManager::CallbackImageFromGallery(const std::optional<std::string>& path) {
  if (!path) {
    Answer(CallbackResult::NONE, nullptr);  // backed out: the caller still hears the end
    return;
  }
  if (path->empty()) {
    Answer(CallbackResult::NON_EXIST, nullptr);
    return;
  }
  platform::Log::Info("CallbackTest _path : " + *path);
  // With no callback registered the file is not even loaded. LoadImageAtPath returns null on
  // failure, so SUCCESS can come with a null texture.
  if (bringImageCallback) Answer(CallbackResult::SUCCESS, LoadImageAtPath(*path));
}

void PhotoManager::Answer(CallbackResult result, std::shared_ptr<Texture> texture) {
  if (!bringImageCallback) return;
  // Starting a new pick assigns bringImageCallback, which would destroy the function while it is
  // still running; the local copy keeps it alive. The member stays set for the overload without
  // arguments.
  TextureCallback callback = bringImageCallback;  // the receiver may start a new pick
  callback(result, std::move(texture));
}

std::shared_ptr<Texture> PhotoManager::LoadImageAtPath(const std::string& path) {
  auto loaded = Texture::Load(path);
  if (!loaded.ok()) {
    platform::Log::Error("image load failed: " + path);
    return nullptr;
  }
  return loaded.value();
}

void PhotoManager::CaptureScreenShot(std::function<void()> captureCallback, int screenWidth, int screenHeight,
                                     int startX, int startY) {
  StartCoroutine(CRSaveScreenshot(std::move(captureCallback), screenWidth, screenHeight, startX, startY));
}

platform::Routine PhotoManager::CRSaveScreenshot(std::function<void()> captureCallback, int screenWidth,
                                                 int screenHeight, int startX, int startY) {
  onCapture = true;
  co_await platform::WaitForEndOfFrame{};
  auto& permissions = device::Permissions::Instance();
  if (permissions.Has(device::kWriteStoragePermission)) {
    CaptureAndSave(screenWidth, screenHeight, startX, startY);
  } else {
    permissions.Request(device::kWriteStoragePermission, [](bool) {});
    co_await platform::WaitForSeconds(0.2f);
    co_await platform::WaitUntil([this] { return app().focused(); });
    if (permissions.Has(device::kWriteStoragePermission))
      CaptureAndSave(screenWidth, screenHeight, startX, startY);
    else
      OpenAppSetting();
  }
  // Cleared first, so the callback already sees the capture as finished. It runs after a save, a
  // failed write and a refused permission alike, and so does not prove that a picture exists.
  onCapture = false;
  if (captureCallback) captureCallback();
}

void PhotoManager::CaptureAndSave(int screenWidth, int screenHeight, int startX, int startY) {
  SaveTexture(Capture(screenWidth, screenHeight, startX, startY));
}

std::shared_ptr<Texture> PhotoManager::Capture(int screenWidth, int screenHeight, int startX, int startY) {
  auto& renderer = platform::render::Renderer::Of(app());
  const platform::Vector2 screen = renderer.screenSize();
  // Each size is replaced on its own: on a 1080 by 1920 screen, width -1 with height 500 reads
  // 1080 by 500.
  if (screenHeight == -1) screenHeight = static_cast<int>(screen.y);
  if (screenWidth == -1) screenWidth = static_cast<int>(screen.x);
  const platform::Rect rect{static_cast<float>(startX), static_cast<float>(startY), static_cast<float>(screenWidth),
                            static_cast<float>(screenHeight)};
  std::shared_ptr<Texture> shot = renderer.ReadScreenPixels(rect);
  return shot;
}

std::string PhotoManager::ScreenshotFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Fourteen digits and the terminating zero take 15 of the 16 chars.
  char stamp[16];
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
  const std::string& product = device::Device::Instance().systemInfo().productName;
  return product + "_" + stamp + ".png";
}

std::string PhotoManager::SaveTexture(std::shared_ptr<Texture> texture) {
  // A null texture gives an empty path and writes nothing.
  if (!texture) return {};
  platform::data::Bytes png =
      platform::render::ImageCodec::EncodePNG(texture->topDownData(), texture->width(), texture->height());
  // The PNG bytes now hold the picture, so this reference is given up before the write rather than
  // after it.
  texture.reset();
  auto saved = device::Gallery::Instance().Save(png, kScreenshotAlbum, ScreenshotFileName());
  if (!saved.ok()) {
    platform::Log::Error("screenshot save failed");
    return {};
  }
  const std::string path = saved.value().string();
  app().trace().Emit("media scan", "file://" + path);
  return path;
}

void PhotoManager::OpenAppSetting() { device::Device::Instance().OpenAppSettings(); }

std::vector<std::string> PhotoManager::GetAllGalleryImagePaths() const {
  std::vector<std::string> paths;
  for (const auto& file : device::Gallery::Instance().ListImages()) paths.push_back("file:///" + file.string());
  return paths;
}

}  // namespace brisora
