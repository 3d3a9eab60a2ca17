#pragma once
// Draws a BoxBatch through an OrthoCamera3D as part of the 2D camera's pass (one geometry call).
// The batch and the camera belong to the caller and must outlive the component.

#include "platform/render/Drawable.h"
#include "platform/scene3d/BoxBatch.h"
#include "platform/scene3d/OrthoCamera3D.h"

namespace platform::scene3d {

class BoxView : public render::Drawable {
 public:
  void Bind(BoxBatch* batch, OrthoCamera3D* camera) { batch_ = batch, camera_ = camera; }
  void Draw(render::Painter& painter) override;
  Rect bounds() const override { return {-1e6f, -1e6f, 2e6f, 2e6f}; }

 private:
  BoxBatch* batch_ = nullptr;
  OrthoCamera3D* camera_ = nullptr;
};

}  // namespace platform::scene3d
