#pragma once
// Draws a texture (or a render target) over its rect; uvRect picks the part shown.

#include <memory>

#include "platform/render/BaseTexture.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class RawImage : public Behaviour<RawImage, Graphic> {
 public:
  const std::shared_ptr<render::BaseTexture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<render::BaseTexture> t) { texture_ = std::move(t); }
  // Normalised, (0, 0) the bottom-left corner of the texture.
  Rect uvRect() const { return uv_; }
  void set_uvRect(Rect r) { uv_ = r; }

  void SetNativeSize() override;
  float preferredWidth() const override { return texture_ ? static_cast<float>(texture_->width()) * uv_.width : 0; }
  float preferredHeight() const override { return texture_ ? static_cast<float>(texture_->height()) * uv_.height : 0; }
  void DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& rect, float alpha) override;
  bool OpaqueArea(float alpha, const Rect& rect, Rect& area) const override;

 private:
  std::shared_ptr<render::BaseTexture> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace platform::ui
