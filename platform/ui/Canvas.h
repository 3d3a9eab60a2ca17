#pragma once
// The root of a UI tree. An overlay canvas covers the screen: its rect is the screen divided by
// the scale factor (from a CanvasScaler on the same object) and it draws over the cameras in
// sorting order. A nested canvas with overrideSorting draws as its own layer; a world-space
// canvas is drawn by the cameras like a sprite.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/WorldDrawable.h"

namespace platform::render {
class Camera;
}

namespace platform::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour<Canvas> {
 public:
  Canvas();
  Canvas(const Canvas& o);
  ~Canvas() override;

  RenderMode renderMode() const { return mode_; }
  void set_renderMode(RenderMode m);
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int o) { sortingOrder_ = o; }
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool o) { overrideSorting_ = o; }

  // A new object with a canvas of `sortingOrder` (sorted on its own even under another canvas) and
  // the reference-resolution scaler.
  static Canvas* Create(std::string name, GameObject* parent, int sortingOrder);
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }

  // Drawn on its own: a root canvas, or a nested one that overrides sorting.
  bool isRootCanvas() const;
  bool drawsSeparately() const { return isRootCanvas() || overrideSorting_; }
  Canvas* rootCanvas();
  // Canvas units per screen point (root overlay canvases; 1 for others).
  float scaleFactor() const;
  float referencePixelsPerUnit() const;
  RectTransform* rectTransform() const;

  // Fits the root rect to the screen (the UI pass calls this each frame).
  void UpdateRoot();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  class WorldPass;
  void Register();
  void Unregister();

  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::string sortingLayerName_ = "Default";
  bool registered_ = false;
  std::unique_ptr<WorldPass> world_;
};

}  // namespace platform::ui
