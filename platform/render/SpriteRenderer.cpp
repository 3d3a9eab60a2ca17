/*
 * Works out a sprite's rectangle in object units and offers it to two drawing paths. DescribeQuad
 * fills in a quad for a plain sprite and returns null for one that a single quad cannot express,
 * while Draw paints through the Painter directly. Both place the sprite with LocalRect, as bounds
 * does, so size, pivot and flips agree among them.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteQuad.h"
#include "platform/render/Texture.h"

namespace platform::render {

Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  const Vector2 size = drawMode_ == SpriteDrawMode::Sliced ? size_ : sprite_->size();
  const Vector2 pivot = sprite_->normalizedPivot();
  Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // Flips mirror around the pivot.
  if (flipX_) r.x = -(r.x + r.width);
  // With height 2 and pivot 0.25 the rect spans -0.5 to 1.5, and flipped it spans -1.5 to 0.5.
  if (flipY_) r.y = -(r.y + r.height);
  return r;
}

Rect SpriteRenderer::bounds() const {
  const Rect r = LocalRect();
  const Matrix4 m = transform().localToWorldMatrix();
  // Rotation can make any corner the outermost, so all four are measured: a unit square turned 45
  // degrees needs a box about 1.41 wide.
  const Vector3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0}),
                        m.MultiplyPoint({r.x, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y + r.height, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

const GameObject* SpriteRenderer::DescribeQuad(SpriteQuad& out) const {
  if (!sprite_ || !sprite_->texture()) {
    out = {};  // nothing to draw until a sprite is set
    return gameObject();
  }
  // The static_cast below relies on this check.
  if (sprite_->texture()->kind() != BaseTexture::Kind::Texture) return nullptr;
  // Draw makes the same test; a sliced sprite without borders still fits one quad, stretched to
  // size_.
  if (drawMode_ == SpriteDrawMode::Sliced && !sprite_->border().empty()) return nullptr;
  out = {.texture = static_cast<const Texture*>(sprite_->texture().get()),
         .src = sprite_->sourceRect(),
         .local = LocalRect(),
         .tint = color_,
         .material = sharedMaterial().get(),
         .flipX = flipX_,
         .flipY = flipY_};
  return gameObject();
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite_ || !sprite_->texture()) return;
  const Color tint = color_ * MaterialTint();
  const Affine2D world = Affine2D::FromMatrix(transform().localToWorldMatrix());
  const Rect local = LocalRect();
  if (drawMode_ == SpriteDrawMode::Sliced && !sprite_->border().empty()) {
    // The scale is units per pixel: at 100 pixels per unit a 16 pixel border takes 0.16 units.
    painter.DrawSliced(*sprite_->texture(), sprite_->sourceRect(), sprite_->border(), 1.0f / sprite_->pixelsPerUnit(),
                       local, world, tint);
    return;
  }
  painter.DrawTexture(*sprite_->texture(), sprite_->sourceRect(), local, world, tint, flipX_, flipY_, &hint_);
}

}  // namespace platform::render
