#include "studio/objects/LocalPathImage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Gallery.h"
#include "platform/render/Sprite.h"

namespace brisora {

namespace fs = std::filesystem;

bool LocalPathImage::IsLoadablePicture(const std::string& filePath) {
  if (filePath.empty()) return false;
  std::error_code ec;
  const fs::path p(filePath);
  const fs::file_status status = fs::symlink_status(p, ec);
  if (ec || !fs::is_regular_file(status)) return false;
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") return false;
  const std::uintmax_t size = fs::file_size(p, ec);
  return !ec && size > 0 && size <= kMaxFileBytes;
}

void LocalPathImage::LoadImage() {
  platform::Weak<LocalPathImage> self(this);
  platform::device::Gallery::Of(app()).PickImage("", "image/*", [self](std::optional<std::string> picked) {
    LocalPathImage* me = self.get();
    if (!me) return;
    if (!picked || picked->empty()) return me->Fail();
    me->LoadImage(*picked);
  });
}

void LocalPathImage::LoadImage(const std::string& filePath) {
  if (!IsLoadablePicture(filePath)) {
    platform::Log::Warning("studio picture refused: " + filePath);
    return Fail();
  }
  auto loaded = platform::render::Texture::Load(filePath);
  if (!loaded.ok()) {
    platform::Log::Warning("studio picture unreadable: " + filePath);
    return Fail();
  }
  texture_ = loaded.value();
  path = filePath;
  if (platform::ui::Image* image = targetImage.get()) image->set_sprite(platform::render::Sprite::Create(texture_));
  onLoadImage.Invoke();
}

void LocalPathImage::Fail() { onFailLoad.Invoke(); }

}  // namespace brisora
