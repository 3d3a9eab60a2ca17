#pragma once
// A stack of part pictures on a pool of images, each sized to its picture. Images without a
// picture are hidden and fully transparent. Pictures beyond the pool are not shown.

#include <memory>
#include <span>
#include <vector>

#include "app/widgets/NativeSizeImage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class PartImage : public platform::Behaviour<PartImage> {
 public:
  PartImage() = default;
  PartImage(const PartImage& o) : Behaviour(o), imagePools(o.imagePools), nativeSizeImage(o.nativeSizeImage) {}

  std::vector<platform::Weak<platform::ui::Image>> imagePools;     // scene
  std::vector<platform::Weak<NativeSizeImage>> nativeSizeImage;    // scene, one per image

  bool IsHaveImage() const { return isHaveImage_; }

  void SetImage(std::span<const std::shared_ptr<platform::render::Sprite>> sprites);
  void SetPartImageOpacity();

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void FitNativeSize(size_t i);

  bool isHaveImage_ = false;
};

}  // namespace brisora
