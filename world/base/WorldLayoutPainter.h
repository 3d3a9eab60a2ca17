#pragma once
// Draws the world layout under one parent from the World atlas's pictures: the ground beyond the
// fence, the fence, tiled paths, the stage, the garden beds, the seats and the props (pond, trees,
// rocks, flowers, lamps). Standing pictures sit at their foot, take their depth from it (a static
// YSort) and so sort by depth with the avatars. A missing picture is drawn as plain shapes.

#include <memory>

#include "platform/core/Math.h"
#include "world/layout/LayoutPlaces.h"

namespace platform {
class GameObject;
}
namespace platform::render {
class Sprite;
}

namespace brisora {

class WorldLayout;

class WorldLayoutPainter {
 public:
  // Returns the parent holding the drawing.
  static platform::GameObject* Paint(const WorldLayout& layout, platform::GameObject* parent);
  // The World picture a layout prop is drawn with, and its scale at the prop's size 1 ("tree"
  // picks one of the tree kinds by place); a null name for a kind without one.
  struct PropPicture {
    const char* name = nullptr;
    float scale = 1;
  };
  static PropPicture PictureOf(const LayoutProp& prop);
  // What the drawing covers: the ground and a band beyond its fence wide enough that the camera,
  // at its widest zoom over any place it can reach, never looks past it.
  static LayoutRect DrawnArea(const WorldLayout& layout);

 private:
  static void PaintGround(const WorldLayout& layout, platform::GameObject* parent);
  static void PaintFence(const LayoutRect& ground, platform::GameObject* parent);
  static void PaintPath(const LayoutRect& path, platform::GameObject* parent);
  static void PaintPlaces(const WorldLayout& layout, platform::GameObject* parent);
  static void PaintProp(const LayoutProp& prop, platform::GameObject* parent);
  static void PaintShapes(const LayoutProp& prop, platform::GameObject* parent);
  static void PaintTree(const LayoutProp& prop, platform::GameObject* parent);
  static void PaintLamp(const LayoutProp& prop, platform::GameObject* parent);
};

}  // namespace brisora
