/*
 * Projects a box batch through the camera and paints it run by run.
 */
#include "platform/scene3d/BoxView.h"

#include "platform/render/Painter.h"

namespace platform::scene3d {

void BoxView::Draw(render::Painter& painter) {
  if (!batch_ || !camera_) return;
  // Build projects with the camera's viewport, so the size must be set first.
  camera_->set_viewport(painter.targetWidth(), painter.targetHeight());
  batch_->Build(*camera_);
  const auto indices = batch_->indices();
  for (const BoxBatch::Run& run : batch_->runs())
    painter.DrawFlatGeometry(batch_->xy(), batch_->colors(), indices.subspan(run.first, run.count), run.blend);
}

}  // namespace platform::scene3d
