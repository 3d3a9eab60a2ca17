/*
 * Loads a device picture into a texture and sprite, either from a given path or through the
 * permission request and gallery picker, which end in the same path overload. Success raises
 * onLoadImage and failure onFailLoad; a refused file also raises the event shared through the App.
 */
#include "studio/objects/LocalPathImage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "app/ads/AdManager.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/device/Permissions.h"
#include "platform/render/Sprite.h"

namespace brisora {

namespace fs = std::filesystem;

bool LocalPathImage::IsLoadablePicture(const std::string& filePath) {
  if (filePath.empty()) return false;
  std::error_code ec;
  const fs::path p(filePath);
  // The link itself is examined, not its target, so a symbolic link to a picture is refused. The
  // error_code overloads report a missing file as a result instead of throwing.
  const fs::file_status status = fs::symlink_status(p, ec);
  if (ec || !fs::is_regular_file(status)) return false;
  std::string ext = p.extension().string();
  // Lower-casing lets ".JPG" pass. The unsigned char parameter matters because tolower is
  // undefined for negative values other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") return false;
  const std::uintmax_t size = fs::file_size(p, ec);
  // The limit is inclusive: 16 x 1,048,576 = 16,777,216 bytes pass, one more does not, and an
  // empty file fails.
  return !ec && size > 0 && size <= kMaxFileBytes;
}

namespace {

struct Refusals : platform::Service {
  platform::Event<> refused;
};

void StopAutoAd(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(stop);
}

}  // namespace

platform::Event<>& LocalPathImage::RefusedEvent(platform::App& app) {
  return app.services().GetOrCreate<Refusals>().refused;
}

void LocalPathImage::LoadImage() {
  if (isInGallery_) return;
  isInGallery_ = true;
  StopAutoAd(true);
  platform::device::Permissions& permissions = platform::device::Permissions::Of(app());
  if (permissions.Has(platform::device::kReadStoragePermission)) return OpenPicker();
  platform::Weak<LocalPathImage> self(this);
  permissions.Request(platform::device::kReadStoragePermission, [self](bool granted) {
    LocalPathImage* me = self.get();
    if (!me) return;
    if (granted) return me->OpenPicker();
    me->isInGallery_ = false;
    StopAutoAd(false);
    platform::device::Device::Of(me->app()).OpenAppSettings();
    me->Fail();
  });
}

void LocalPathImage::OpenPicker() {
  isInGallery_ = false;
  platform::Weak<LocalPathImage> self(this);
  platform::device::Gallery::Of(app()).PickImage("", "image/*", [self](std::optional<std::string> picked) {
    // This comes before the check on the image, so advertisements resume even if the image was
    // destroyed while the picker was open.
    StopAutoAd(false);
    LocalPathImage* me = self.get();
    if (!me) return;
    // A cancelled pick fails quietly, without the refusal event.
    if (!picked || picked->empty()) return me->Fail();
    me->LoadImage(*picked);
  });
}

void LocalPathImage::Refuse(const std::string& why, const std::string& filePath) {
  platform::Log::Warning("studio picture " + why + ": " + filePath);
  RefusedEvent(app()).Invoke();
  Fail();
}

void LocalPathImage::LoadImage(const std::string& filePath) {
  if (!IsLoadablePicture(filePath)) {
    return Refuse("refused", filePath);
  }
  auto loaded = platform::render::Texture::Load(filePath);
  if (!loaded.ok()) {
    return Refuse("unreadable", filePath);
  }
  // Texture and path change only after a successful decode, so a failed load leaves the previous
  // ones in place.
  texture_ = loaded.value();
  path = filePath;
  if (platform::ui::Image* image = targetImage.get()) image->set_sprite(platform::render::Sprite::Create(texture_));
  onLoadImage.Invoke();
}

void LocalPathImage::Fail() { onFailLoad.Invoke(); }

}  // namespace brisora
