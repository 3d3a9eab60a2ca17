#pragma once
// Something drawn over the cameras in screen space each frame (the UI canvases).

namespace platform::render {

class Painter;

class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  // The painter's view maps screen points (reference pixels, y up) to the frame's pixels.
  virtual void DrawOverlay(Painter& painter) = 0;
};

}  // namespace platform::render
