#pragma once
// The App's canvases: draws the overlay canvases over the cameras in sorting order, skipping
// what opaque items above wholly hide, and finds the topmost raycast target under a screen
// point. Without a renderer it still lays the canvases out every frame (FramePhase::Render), so
// rects are right in headless logic tests.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/render/OverlayPass.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/OcclusionCuller.h"

namespace platform {
class App;
class GameObject;
}  // namespace platform

namespace platform::ui {

class Canvas;

class CanvasRegistry : public Service, public render::OverlayPass {
 public:
  explicit CanvasRegistry(App& app);
  ~CanvasRegistry() override;
  static CanvasRegistry& Of(App& app);

  void Add(Canvas* c);
  void Remove(Canvas* c);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  bool PrepareOverlay(float pixelsPerPoint) override;
  void DrawOverlay(render::Painter& painter) override;
  // Draws one canvas with the painter's current view.
  void DrawCanvas(Canvas& canvas, render::Painter& painter);
  // The object of the topmost raycast target under `screenPoint`, or null. Overlay canvases
  // come first (highest sorting order on top), then world-space canvases seen by the main camera.
  GameObject* Raycast(Vector2 screenPoint);
  // Lays out every canvas now (what a frame's UI pass does before drawing).
  void LayoutAll();

 private:
  void SortedCanvases(bool worldSpace, std::vector<Canvas*>& out) const;
  void DrawItems(const CanvasWalker& walker, render::Painter& painter) const;
  GameObject* RaycastCanvas(Canvas& canvas, Vector2 worldPoint, Vector2 screenPoint);

  App& app_;
  uint64_t hook_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_, raycastOrder_, overlayOrder_;
  CanvasWalker walker_;
  std::vector<CanvasWalker> overlayWalkers_;  // one per overlay canvas of this frame
  OcclusionCuller culler_;
  bool prepared_ = false;
};

}  // namespace platform::ui
