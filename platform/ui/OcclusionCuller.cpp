/*
 * Tests each item against the opaque covers collected so far, then may add the item itself as a
 * cover. Begin must come first for each pass, since it sets the screen and empties the list. Items
 * must then arrive topmost first, because a cover can only hide what is offered after it. The few
 * covers are kept by visible area, so a missed cover costs an extra draw but never hides a visible
 * item.
 */
#include "platform/ui/OcclusionCuller.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RectOps.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

namespace {

using render::Intersect;

// Slack for float rounding, so that edges meant to coincide still count as contained.
constexpr float kEps = 1e-3f;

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
  // False means only that no cover hides the item. Such an item must not become a cover either,
  // hence the early return.
  if (item.hidden || item.alpha <= 0) return false;
  const Graphic& g = *item.graphic;
  Rect bounds = item.world.Bounds(item.rect);
  if (item.clip >= 0) bounds = Intersect(bounds, clips[item.clip]);
  // What may draw outside its rect is hidden only when the whole screen is.
  const Rect& drawn = g.drawsInsideRect() ? bounds : screen_;
  // One cover must contain the whole item; two covers that hide it only together do not count.
  for (int i = 0; i < count_; ++i)
    if (Contains(covers_[i], drawn)) return true;
  Rect opaque;
  // A rotated item's bounds include corners it does not paint, so it can be hidden but never
  // becomes a cover.
  if (AxisAligned(item.world) && g.OpaqueArea(item.alpha, item.rect, opaque)) {
    // Clipping to the screen makes oversized items end exactly on its border, which AddCover looks
    // for.
    Rect area = Intersect(item.world.Bounds(opaque), screen_);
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
  // Border edges are pushed far out so that items reaching past the screen are still contained. On
  // a screen from 0 to 1000 with margin 1, an area from 0 to 600 covers from -1000000 to 599.
  const float left = a.x <= screen_.x + kEps ? screen_.x - 1e6f : a.x + margin_;
  const float bottom = a.y <= screen_.y + kEps ? screen_.y - 1e6f : a.y + margin_;
  const float right = x1 >= sx1 - kEps ? sx1 + 1e6f : x1 - margin_;
  const float top = y1 >= sy1 - kEps ? sy1 + 1e6f : y1 - margin_;
  if (right <= left || top <= bottom) return;
  const Rect cover{left, bottom, right - left, top - bottom};
  // Noted before the list is checked for room, so the flag holds even if this cover is not kept.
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
