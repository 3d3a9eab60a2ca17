#pragma once
// Something drawn over the cameras in screen space each frame (the UI canvases).

namespace platform::render {

class Painter;

class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  // Called each frame before the cameras draw, with the frame's pixels per screen point: true
  // when the overlay will hide the whole screen under opaque pixels (the cameras' drawing into
  // the screen is then skipped).
  virtual bool PrepareOverlay(float pixelsPerPoint) { return false; }
  // The painter's view maps screen points (reference pixels, y up) to the frame's pixels.
  virtual void DrawOverlay(Painter& painter) = 0;
};

}  // namespace platform::render
