#pragma once
// Anything cameras draw: sprites, particles, world-space canvases. Registered with the App's
// RenderRegistry while enabled; sorted by sorting layer, then order in layer, then depth. A
// drawable that is a plain sprite describes itself as a SpriteQuad and calls DrawChanged() when
// that or its sorting changes; the draw list then draws it from its own packed copy.

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace platform::render {

class DrawList;
class Painter;
struct SpriteQuad;

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;

  virtual int drawLayer() const = 0;          // the object's layer, tested against culling masks
  virtual int sortingLayerValue() const = 0;  // place of the sorting layer
  virtual int sortingOrder() const = 0;
  virtual float sortingDepth() const = 0;     // world z: larger (farther) draws first
  // Draws with the painter's view already set to the camera.
  virtual void Draw(Painter& painter) = 0;
  // A plain sprite: fills `out` and names the object it follows (its layer, transform and world
  // z stand for drawLayer() and sortingDepth()); a quad without a texture draws nothing. Null
  // draws through Draw() every frame.
  virtual const GameObject* DescribeQuad(SpriteQuad& out) const { return nullptr; }

  // Set by the registry: registration order breaks remaining ties.
  uint64_t drawSequence = 0;
  int registryIndex = -1;
  DrawList* drawList = nullptr;

 protected:
  // The quad or the sorting changed: read again before the next draw.
  void DrawChanged();
};

}  // namespace platform::render
