#pragma once
// One pass over a canvas's tree: applies size fitters and layout groups, brings rects up to
// date and lists the graphics in draw order with their world maps, canvas-group alpha, clip
// rectangle and raycast blocking. Drawing and hit testing both read this list.

#include <vector>

#include "platform/render/Affine2D.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Canvas;
class Graphic;

struct UiItem {
  Graphic* graphic = nullptr;
  render::Affine2D world;  // the graphic's space to canvas world space
  float alpha = 1;
  int clip = -1;            // index into clips(), -1 = none
  bool blocksRaycasts = true;
  bool hidden = false;      // a mask's own graphic with showMaskGraphic off
  bool occluded = false;    // wholly under opaque items drawn later (set by the overlay pass)
  Rect rect;                // the graphic's rect in its own space
};

class CanvasWalker {
 public:
  void Walk(Canvas& canvas);
  const std::vector<UiItem>& items() const { return items_; }
  std::vector<UiItem>& items() { return items_; }
  // World-space rectangles.
  const std::vector<Rect>& clips() const { return clips_; }

 private:
  void Visit(GameObject& go, const render::Affine2D& parentWorld, float alpha, int clip, bool blocks);

  Canvas* root_ = nullptr;
  std::vector<UiItem> items_;
  std::vector<Rect> clips_;
};

}  // namespace platform::ui
