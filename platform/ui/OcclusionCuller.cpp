#include "platform/ui/OcclusionCuller.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Graphic.h"

namespace platform::ui {

namespace {

constexpr float kEps = 1e-3f;

Rect Bounds(const Rect& r, const render::Affine2D& m) {
  const Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                        m.Apply({r.x + r.width, r.y + r.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const auto& v : p) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kEps && inner.y >= outer.y - kEps &&
         inner.x + inner.width <= outer.x + outer.width + kEps && inner.y + inner.height <= outer.y + outer.height + kEps;
}

bool AxisAligned(const render::Affine2D& m) { return std::fabs(m.b) < kEps && std::fabs(m.c) < kEps; }

}  // namespace

void OcclusionCuller::Begin(const Rect& screen, float margin) {
  screen_ = screen;
  margin_ = margin;
  count_ = 0;
  screenCovered_ = false;
}

bool OcclusionCuller::Hidden(const UiItem& item, const std::vector<Rect>& clips) {
  if (item.hidden || item.alpha <= 0) return false;
  const Graphic& g = *item.graphic;
  Rect bounds = Bounds(item.rect, item.world);
  if (item.clip >= 0) bounds = Intersect(bounds, clips[item.clip]);
  // What may draw outside its rect is hidden only when the whole screen is.
  const Rect& drawn = g.drawsInsideRect() ? bounds : screen_;
  for (int i = 0; i < count_; ++i)
    if (Contains(covers_[i], drawn)) return true;
  Rect opaque;
  if (AxisAligned(item.world) && g.OpaqueArea(item.alpha, opaque)) {
    Rect area = Intersect(Bounds(opaque, item.world), screen_);
    if (item.clip >= 0) area = Intersect(area, clips[item.clip]);
    AddCover(area);
  }
  return false;
}

void OcclusionCuller::AddCover(Rect a) {
  if (a.width <= 0 || a.height <= 0) return;
  // Inner edges move in by the margin; edges on the screen's border stay.
  const float x1 = a.x + a.width, y1 = a.y + a.height;
  const float sx1 = screen_.x + screen_.width, sy1 = screen_.y + screen_.height;
  const float left = a.x <= screen_.x + kEps ? screen_.x - 1e6f : a.x + margin_;
  const float bottom = a.y <= screen_.y + kEps ? screen_.y - 1e6f : a.y + margin_;
  const float right = x1 >= sx1 - kEps ? sx1 + 1e6f : x1 - margin_;
  const float top = y1 >= sy1 - kEps ? sy1 + 1e6f : y1 - margin_;
  if (right <= left || top <= bottom) return;
  const Rect cover{left, bottom, right - left, top - bottom};
  if (Contains(cover, screen_)) screenCovered_ = true;
  if (count_ < kMaxCovers) {
    covers_[count_++] = cover;
    return;
  }
  // Full: the new cover replaces the smallest, if it is larger.
  auto areaOf = [&](const Rect& c) { return Intersect(c, screen_).width * Intersect(c, screen_).height; };
  Rect* smallest = std::min_element(covers_.begin(), covers_.end(),
                                    [&](const Rect& p, const Rect& q) { return areaOf(p) < areaOf(q); });
  if (areaOf(*smallest) < areaOf(cover)) *smallest = cover;
}

}  // namespace platform::ui
