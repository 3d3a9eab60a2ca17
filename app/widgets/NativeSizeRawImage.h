#pragma once
// Sizes a raw image to its texture with the longer side `targetSize` units long.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class NativeSizeRawImage : public platform::Behaviour<NativeSizeRawImage> {
 public:
  platform::Weak<platform::ui::RawImage> targetImage;
  float targetSize = 0;

  void SetTargetSize(float size) { targetSize = size; }
  void SetNativeSize();
};

}  // namespace brisora
