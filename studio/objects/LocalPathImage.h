#pragma once
// Shows a picture from the device in an image: one the player picks from the gallery, or one at a
// stored path. A path is read only when it names a regular .png, .jpg or .jpeg file of at most
// kMaxFileBytes; anything else, a cancelled pick or a picture that does not decode fails. `path`
// keeps the last path that loaded. A pick asks for the storage read permission first and keeps
// automatic advertisements off until the picker answers or the permission is refused; a second
// pick before the picker opens is ignored. A chosen picture that cannot be read is reported on the
// App's RefusedEvent (the studio shows a notice).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace brisora {

class LocalPathImage : public platform::Behaviour<LocalPathImage> {
 public:
  LocalPathImage() = default;
  LocalPathImage(const LocalPathImage&) = delete;
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  platform::Weak<platform::ui::Image> targetImage;  // scene
  std::string path;
  platform::Event<> onLoadImage;
  platform::Event<> onFailLoad;

  const std::string& Path() const { return path; }
  const std::shared_ptr<platform::render::Texture>& LoadedTexture() const { return texture_; }

  // Asks the gallery's picker; the answer comes in a later frame.
  void LoadImage();
  // Loads the picture at `filePath` now.
  void LoadImage(const std::string& filePath);

  // True when `filePath` is a regular picture file within the size bound.
  static bool IsLoadablePicture(const std::string& filePath);
  // Raised when a picked or stored picture is refused (not a readable picture file).
  static platform::Event<>& RefusedEvent(platform::App& app);
  bool IsInGallery() const { return isInGallery_; }

 private:
  void Fail();
  void Refuse(const std::string& why, const std::string& filePath);
  void OpenPicker();

  bool isInGallery_ = false;

  std::shared_ptr<platform::render::Texture> texture_;
};

}  // namespace brisora
