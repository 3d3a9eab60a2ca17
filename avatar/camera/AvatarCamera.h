#pragma once
// The camera of a screen that shows an avatar standing at the world's origin, in the middle of the
// screen (the lobby, the loading screen between scenes), named "Main Camera".

#include <string_view>

#include "platform/core/Math.h"

namespace platform::render {
class Camera;
}

namespace brisora {

class AvatarCamera {
 public:
  // `backdrop` (a UI atlas picture; none when empty or absent) fills the view behind the avatar,
  // else the camera clears to `background`.
  static platform::render::Camera* Build(platform::Color background, std::string_view backdrop = {});

 private:
  static constexpr float kHalfHeight = 4.0f;
};

}  // namespace brisora
