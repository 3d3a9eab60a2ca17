/*
 * Draws a sprite, or a flat colour when there is none, into the rect that the UI hands over, and
 * reports its natural size and the area it surely covers. DrawGraphic picks the route by image
 * type: nine-slice, partial fill, or one textured quad. Fills go on to DrawFilled, which crops a
 * quad for straight fills and leaves partial round ones to DrawRadial. AspectFit, DrawFilled and
 * DrawRadial dereference the sprite, so their callers must have checked it first.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A sprite value of 100 counts as 1, so a sprite at 200 gives 2 and its 64-pixel width becomes 32
// canvas units.
float Image::pixelsPerUnit() const { return sprite_ ? sprite_->pixelsPerUnit() / 100.0f : 1.0f; }

// Both anchors are brought to the same point first, so that the size delta alone gives the size
// instead of adding to a stretched span.
void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = rectTransform();
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({sprite_->rect().width / pixelsPerUnit(), sprite_->rect().height / pixelsPerUnit()});
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0; }

// Shrinks one side of the rect and shares the spare room out by the pivot. A 200x100 sprite in a
// 100x100 rect gets height 50, and with pivot.y 0.5 it moves up by 25. An empty sprite or rect
// returns unchanged, which also avoids dividing by zero.
Rect Image::AspectFit(const Rect& r) const {
  const float sw = sprite_->rect().width, sh = sprite_->rect().height;
  if (sw <= 0 || sh <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteAspect = sw / sh, rectAspect = r.width / r.height;
  const Vector2 pivot = rectTransform()->pivot();
  Rect out = r;
  if (spriteAspect > rectAspect) {
    out.height = r.width / spriteAspect;
    out.y += (r.height - out.height) * pivot.y;
  } else {
    out.width = r.height * spriteAspect;
    out.x += (r.width - out.width) * pivot.x;
  }
  return out;
}

void Image::DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& r, float alpha) {
  const Color color = DrawColor(alpha);
  if (!sprite_ || !sprite_->texture()) {
    painter.FillRect(r, world, color);
    return;
  }
  switch (type_) {
    case ImageType::Sliced:
    case ImageType::Tiled:
      // Without a border there is nothing to slice, so the image leaves the switch and is drawn as
      // one plain quad.
      if (!sprite_->border().empty()) {
        painter.DrawSliced(*sprite_->texture(), sprite_->sourceRect(), sprite_->border(), 1.0f / pixelsPerUnit(), r, world,
                           color);
        return;
      }
      break;
    case ImageType::Filled:
      DrawFilled(painter, preserveAspect_ ? AspectFit(r) : r, world, color);
      return;
    case ImageType::Simple:
      break;
  }
  painter.DrawTexture(*sprite_->texture(), sprite_->sourceRect(), preserveAspect_ ? AspectFit(r) : r, world, color);
}

bool Image::OpaqueArea(float alpha, const Rect& r, Rect& area) const {
  // Anything even slightly see-through must not claim to cover what lies behind it.
  if (DrawColor(alpha).a < 1) return false;
  if (!sprite_ || !sprite_->texture()) {
    area = r;
    return true;
  }
  const bool whole = type_ == ImageType::Sliced || type_ == ImageType::Tiled || type_ == ImageType::Simple ||
                     (type_ == ImageType::Filled && fillAmount_ >= 1);
  const render::BaseTexture& tex = *sprite_->texture();
  // The kind is tested before the cast, because only that kind of texture is known to be a
  // render::Texture.
  if (!whole || tex.kind() != render::BaseTexture::Kind::Texture || !static_cast<const render::Texture&>(tex).opaque())
    return false;
  area = preserveAspect_ && type_ != ImageType::Sliced && type_ != ImageType::Tiled ? AspectFit(r) : r;
  return true;
}

// Straight fills cut the rect and the source by the same fraction, so the picture is uncovered
// rather than squeezed. With width 100, amount 0.25 and a right origin, the quad starts at x + 75
// and is 25 wide.
void Image::DrawFilled(render::Painter& painter, const Rect& r, const render::Affine2D& world, Color color) {
  if (fillAmount_ <= 0) return;
  const Rect src = sprite_->sourceRect();
  const float f = fillAmount_;
  if (fillMethod_ == FillMethod::Horizontal) {
    const bool right = fillOrigin_ == kRight;
    const Rect q{r.x + (right ? r.width * (1 - f) : 0), r.y, r.width * f, r.height};
    const Rect s{src.x + (right ? src.width * (1 - f) : 0), src.y, src.width * f, src.height};
    painter.DrawTexture(*sprite_->texture(), s, q, world, color);
    return;
  }
  if (fillMethod_ == FillMethod::Vertical) {
    const bool top = fillOrigin_ == kTop;
    const Rect q{r.x, r.y + (top ? r.height * (1 - f) : 0), r.width, r.height * f};
    // Storage rows run top-down: the bottom part of the picture is the end of the source rect.
    const Rect s{src.x, src.y + (top ? 0 : src.height * (1 - f)), src.width, src.height * f};
    painter.DrawTexture(*sprite_->texture(), s, q, world, color);
    return;
  }
  // A full turn needs no fan; one quad covers the rect with its exact corners.
  if (f >= 1) {
    painter.DrawTexture(*sprite_->texture(), src, r, world, color);
    return;
  }
  DrawRadial(painter, r, world, color);
}

void Image::DrawRadial(render::Painter& painter, const Rect& r, const render::Affine2D& world, Color color) {
  // A fan from the centre, starting at the origin side and sweeping fillAmount of a turn.
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  // Clamping the origin keeps the table index in range, since the setter takes any int.
  const float start = kStart[std::clamp(fillOrigin_, 0, 3)] * kDeg2Rad;
  // Angles grow counter-clockwise with y up, so a clockwise fill sweeps negative: a quarter from
  // the bottom runs from -90 to -180 degrees, ending at the left.
  const float sweep = (fillClockwise_ ? -1.0f : 1.0f) * fillAmount_ * 2 * kPi;
  // A full turn would use 64 steps, so 0.25 uses 16; tiny amounts still get two.
  const int segments = std::max(2, static_cast<int>(std::ceil(64 * fillAmount_)));
  const Rect src = sprite_->sourceRect();
  const float tw = static_cast<float>(sprite_->texture()->width()), th = static_cast<float>(sprite_->texture()->height());
  const Vector2 c = r.Center();
  const float hw = r.width / 2, hh = r.height / 2;
  auto vertex = [&](Vector2 p) {
    // v is flipped below because rect y runs up while the rows of the source run down.
    const float u = (p.x - r.x) / r.width, v = (p.y - r.y) / r.height;
    return render::Painter::Vertex{p, {(src.x + u * src.width) / tw, (src.y + (1 - v) * src.height) / th}};
  };
  fan_.clear();
  fanIndices_.clear();
  fan_.push_back(vertex(c));
  for (int i = 0; i <= segments; ++i) {
    const float a = start + sweep * i / segments;
    const Vector2 d{std::cos(a), std::sin(a)};
    // Distance along the ray to the nearer side of the rect. At 45 degrees in a 100x100 rect both
    // sides give about 70.7, the corner. The huge value stands in for a side the ray runs parallel
    // to.
    const float t = std::min(std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f, std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f);
    fan_.push_back(vertex(c + d * t));
    // The centre is vertex 0 and step i sits at index i + 1, so each triangle joins the centre to
    // the previous and current steps; step 0 has no previous one.
    if (i > 0) fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
  }
  painter.DrawTriangles(sprite_->texture().get(), fan_, fanIndices_, world, color);
}

}  // namespace platform::ui
