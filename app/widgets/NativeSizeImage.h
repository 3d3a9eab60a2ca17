#pragma once
// Sizes an image to its picture with the longer side `targetSize` units long.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class NativeSizeImage : public platform::Behaviour<NativeSizeImage> {
 public:
  platform::Weak<platform::ui::Image> targetImage;
  float targetSize = 0;

  void SetTargetSize(float size) { targetSize = size; }
  void SetNativeSize();
};

}  // namespace brisora
