#pragma once
// Per-App lists of what there is to draw: cameras, world drawables and screen overlays, kept up
// to date by the components themselves (OnEnable/OnDisable). Also holds the screen size, so
// layout and input work the same with or without a renderer.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/render/DrawList.h"

namespace platform {
class App;
}

namespace platform::render {

class Camera;
class OverlayPass;
class WorldDrawable;

class RenderRegistry : public Service {
 public:
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  static RenderRegistry& Of(App& app);

  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  const std::vector<Camera*>& cameras() const { return cameras_; }

  void AddDrawable(WorldDrawable* d);
  void RemoveDrawable(WorldDrawable* d);
  DrawList& drawList() { return drawList_; }

  // Overlays draw in ascending `order`.
  void AddOverlay(OverlayPass* pass, int order);
  void RemoveOverlay(OverlayPass* pass);
  template <class Fn>
  void ForEachOverlay(Fn&& fn) const {
    for (const auto& o : overlays_) fn(*o.pass);
  }

  // The screen in reference pixels: 1080 x 1920 for a portrait 9:16 output; other shapes keep
  // one side at the reference and widen the other.
  Vector2 screenSize() const { return screen_; }
  void set_screenSize(Vector2 s) { screen_ = s; }
  static Vector2 ScreenSizeFor(int outputWidth, int outputHeight);

 private:
  struct Overlay {
    OverlayPass* pass;
    int order;
  };
  std::vector<Camera*> cameras_;
  DrawList drawList_;
  std::vector<Overlay> overlays_;
  uint64_t nextSequence_ = 0;
  Vector2 screen_{kReferenceWidth, kReferenceHeight};
};

}  // namespace platform::render
