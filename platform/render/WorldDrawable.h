#pragma once
// Anything cameras draw: sprites, particles, world-space canvases. Registered with the App's
// RenderRegistry while enabled; sorted by sorting layer, then order in layer, then depth.

#include <cstdint>

#include "platform/core/Math.h"

namespace platform::render {

class Painter;

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;

  virtual int drawLayer() const = 0;          // the object's layer, tested against culling masks
  virtual int sortingLayerValue() const = 0;  // place of the sorting layer
  virtual int sortingOrder() const = 0;
  virtual float sortingDepth() const = 0;     // world z: larger (farther) draws first
  // Draws with the painter's view already set to the camera.
  virtual void Draw(Painter& painter) = 0;

  // Set by the registry: registration order breaks remaining ties.
  uint64_t drawSequence = 0;
  int registryIndex = -1;
};

}  // namespace platform::render
