#pragma once
// A picture for the values of a range [intMinValue, intMaxValue].

#include <memory>

#include "platform/render/Sprite.h"

namespace brisora {

struct IntValueImageData {
  int intMinValue = 0;
  int intMaxValue = 0;
  std::shared_ptr<platform::render::Sprite> sprite;
};

}  // namespace brisora
