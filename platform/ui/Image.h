#pragma once
// Draws a sprite over its rect: simple (optionally keeping the sprite's aspect), nine-sliced, or
// filled (horizontal, vertical or radial, by fillAmount). Without a sprite it is a flat colour.

#include <memory>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Behaviour<Image, Graphic> {
 public:
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { kLeft = 0, kRight = 1, kBottom = 0, kTop = 1 };

  const std::shared_ptr<render::Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<render::Sprite> s) { sprite_ = std::move(s); }
  ImageType type() const { return type_; }
  void set_type(ImageType t) { type_ = t; }
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool p) { preserveAspect_ = p; }
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float f) { fillAmount_ = Clamp01(f); }
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool c) { fillClockwise_ = c; }
  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;

  // Sizes the rect to the sprite's pixel size.
  void SetNativeSize() override;
  float preferredWidth() const override;
  float preferredHeight() const override;
  void DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& rect, float alpha) override;
  bool OpaqueArea(float alpha, const Rect& rect, Rect& area) const override;

 private:
  Rect AspectFit(const Rect& r) const;
  void DrawFilled(render::Painter& painter, const Rect& r, const render::Affine2D& world, Color color);
  void DrawRadial(render::Painter& painter, const Rect& r, const render::Affine2D& world, Color color);

  std::shared_ptr<render::Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  std::vector<render::Painter::Vertex> fan_;
  std::vector<int> fanIndices_;
};

}  // namespace platform::ui
