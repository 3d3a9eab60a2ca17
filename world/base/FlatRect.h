#pragma once
// A plain filled rectangle in the world, 1 x 1 unit centred on its object (scale it to size):
// drawn as a fill, which the software renderer does far faster than a blended picture of the same
// area. The world's ground pieces use it.

#include "platform/core/Behaviour.h"
#include "platform/render/Drawable.h"

namespace brisora {

class FlatRect : public platform::Behaviour<FlatRect, platform::render::Drawable> {
 public:
  platform::Color color;

  platform::Rect bounds() const override;
  void Draw(platform::render::Painter& painter) override;
};

}  // namespace brisora
