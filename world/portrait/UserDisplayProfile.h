#pragma once
// One entry of the portrait cache: the player it belongs to (empty: a free entry), the avatar
// name at render time and the two pictures, empty until the render of that player is done.

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace brisora {

struct UserDisplayProfile {
  std::string uId;
  std::string name;
  std::shared_ptr<platform::render::Sprite> wholeBodySprite;  // from a 512 px render
  std::shared_ptr<platform::render::Sprite> faceSprite;       // from a 256 px render

  bool IsFree() const { return uId.empty(); }
  bool IsRendered() const { return wholeBodySprite && faceSprite; }
};

}  // namespace brisora
