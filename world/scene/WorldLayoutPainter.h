#pragma once
// Draws the world layout as sprites under one parent: the fence round the grass, the paths, the stage,
// the garden beds, the benches at the seats, and the props (pond, trees, rocks, flowers, lamps).
// All of it lies on the default sorting layer, below the avatars; pictures come from WorldArt.

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace brisora {

class WorldLayout;
struct LayoutProp;

class WorldLayoutPainter {
 public:
  // Returns the parent holding the drawing.
  static platform::GameObject* Paint(const WorldLayout& layout, platform::GameObject* parent);

 private:
  static void PaintGround(const WorldLayout& layout, platform::GameObject* parent);
  static void PaintPlaces(const WorldLayout& layout, platform::GameObject* parent);
  static void PaintProp(const LayoutProp& prop, platform::GameObject* parent);
  static void PaintTree(const LayoutProp& prop, platform::GameObject* parent);
  static void PaintLamp(const LayoutProp& prop, platform::GameObject* parent);
};

}  // namespace brisora
