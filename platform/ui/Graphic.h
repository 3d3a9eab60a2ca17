#pragma once
// Base of everything a canvas draws (Image, RawImage, Label): colour, raycast target, and the
// object's RectTransform (added when missing). Selectables tint graphics through stateTint so
// the colour stays what code set.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Affine2D.h"
#include "platform/ui/ILayoutElement.h"

namespace platform::render {
class Painter;
}

namespace platform::ui {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutElement {
 public:
  Graphic() = default;
  Graphic(const Graphic& o) : Component(o), color_(o.color_), raycastTarget_(o.raycastTarget_) {}

  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool r) { raycastTarget_ = r; }
  Color stateTint() const { return tint_; }
  void set_stateTint(Color c) { tint_ = c; }
  // Sets the tint at once (transitions are instant here).
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  virtual void SetNativeSize() {}
  // Hit test at a point of the object's own space.
  virtual bool Raycast(Vector2 localPoint) const;
  // Draws over `rect` (the rect transform's, as the canvas walk read it); `world` maps the
  // object's space to canvas world space.
  virtual void DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& rect, float alpha) = 0;
  // True, with the area in the object's own space, when drawing over `rect` at `alpha` leaves no
  // pixel of that area showing what is below (the overlay pass then skips what it hides).
  virtual bool OpaqueArea(float alpha, const Rect& rect, Rect& area) const { return false; }
  // Nothing is drawn outside the rect.
  virtual bool drawsInsideRect() const { return true; }

  void Awake() override;

 protected:
  // Colour with the state tint and the canvas-group alpha.
  Color DrawColor(float alpha) const {
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  mutable Weak<RectTransform> rect_;  // found once, not on every draw
};

}  // namespace platform::ui
