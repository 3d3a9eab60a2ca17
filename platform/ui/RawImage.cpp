/*
 * Draws the part of a texture chosen by the uv rect, or a plain rectangle in the draw colour when
 * there is no texture. It also tells the occlusion test when that drawing is fully opaque.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform* rt = rectTransform();
  // With both anchors equal the parent's size adds nothing, so the size delta is the size itself.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& r, float alpha) {
  const Color color = DrawColor(alpha);
  if (!texture_) {
    painter.FillRect(r, world, color);
    return;
  }
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // The uv origin is at the bottom but source rows count from the top: height 100, uv y 0.25 and
  // uv height 0.5 start at row 25.
  const Rect src{uv_.x * w, (1 - uv_.y - uv_.height) * h, uv_.width * w, uv_.height * h};
  painter.DrawTexture(*texture_, src, r, world, color);
}

bool RawImage::OpaqueArea(float alpha, const Rect& rect, Rect& area) const {
  if (DrawColor(alpha).a < 1) return false;
  if (texture_) {
    // Only this kind may be cast to Texture below; other kinds are reported as not opaque.
    if (texture_->kind() != render::BaseTexture::Kind::Texture) return false;
    if (!static_cast<const render::Texture&>(*texture_).opaque()) return false;
  }
  area = rect;
  return true;
}

}  // namespace platform::ui
