#pragma once
// Shows a picture from the device in an image: one the player picks from the gallery, or one at a
// stored path. A path is read only when it names a regular .png, .jpg or .jpeg file of at most
// kMaxFileBytes; anything else, a cancelled pick or a picture that does not decode fails. `path`
// keeps the last path that loaded.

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

 private:
  void Fail();

  std::shared_ptr<platform::render::Texture> texture_;
};

}  // namespace brisora
