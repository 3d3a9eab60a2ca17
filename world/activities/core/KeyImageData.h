#pragma once
// One entry of a button's picture table: the key (a garden interaction's name) and its picture.

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace brisora {

struct KeyImageData {
  std::string key;
  std::shared_ptr<platform::render::Sprite> sprite;
};

}  // namespace brisora
