/*
 * Decides when a room's shadow boxes are worked out again and keeps the last result in one map
 * entry per room. Requests and timers only mark the entry; the work waits until ShadowsOf finds
 * the room due, after which it clears the one-frame mark and notes the room's revision. Tick runs
 * down the timers and moves the colour, whose change makes every room due while it lasts.
 */
#include "tower/building/view/ShadowProjector.h"

namespace brisora {

namespace {

constexpr float kFlat = 0.15f;  // pieces thinner than this (rugs, pictures) cast no shadow

}  // namespace

void ShadowProjector::ComputeShadowFrame(const TowerRoom* room) {
  if (room) rooms_[room].frameDue = true;
}

void ShadowProjector::ComputeShadowDuring(float seconds, const TowerRoom* room) {
  if (!room) return;
  Entry& e = rooms_[room];
  if (seconds > e.remainTime) e.remainTime = seconds;
}

bool ShadowProjector::IsDue(const TowerRoom& room) const {
  const auto it = rooms_.find(&room);
  return changingColor_ || it == rooms_.end() || it->second.frameDue || it->second.remainTime > 0 ||
         it->second.revision != room.revision();
}

float ShadowProjector::remainTime(const TowerRoom* room) const {
  const auto it = rooms_.find(room);
  return it == rooms_.end() ? 0.0f : it->second.remainTime;
}

const std::vector<platform::scene3d::Aabb>& ShadowProjector::ShadowsOf(const TowerRoom& room) {
  if (IsDue(room)) {
    Entry& e = rooms_[&room];
    Render(room, e.shadows);
    ++renders_;
    e.frameDue = false;
    e.revision = room.revision();
  }
  // The reference points into the map entry, so it holds until Forget, and its contents change
  // with the next rendering.
  return rooms_[&room].shadows;
}

bool ShadowProjector::Tick(float dt) {
  for (auto& [room, e] : rooms_)
    if (e.remainTime > 0) e.remainTime = e.remainTime - dt > 0 ? e.remainTime - dt : 0.0f;
  if (!changingColor_) return false;
  // The blend uses the time before dt is added: with dt 0.5 three ticks give 0, 0.5 and 1, and the
  // third ends the change.
  const float t = colorTime_ < 1 ? colorTime_ : 1.0f;
  color_ = {from_.r + (to_.r - from_.r) * t, from_.g + (to_.g - from_.g) * t, from_.b + (to_.b - from_.b) * t,
            from_.a + (to_.a - from_.a) * t};
  colorTime_ += dt;
  if (t >= 1) changingColor_ = false;
  return true;
}

void ShadowProjector::ChangeShadowColor(platform::Color color) {
  from_ = color_;
  to_ = color;
  colorTime_ = 0;
  changingColor_ = true;
}

void ShadowProjector::Render(const TowerRoom& room, std::vector<platform::scene3d::Aabb>& out) {
  out.clear();
  for (const FurniturePiece& p : room.items()) {
    const GridCollider& b = p.box();
    if (!p.isGround() || b.maxPos.y - b.minPos.y <= kFlat) continue;
    // the footprint, pushed away from the light and laid on the floor's top
    out.push_back({{b.minPos.x + 0.4f, b.minPos.y, b.minPos.z + 0.4f}, {b.maxPos.x + 0.8f, b.minPos.y + 0.02f, b.maxPos.z + 0.8f}});
  }
}

}  // namespace brisora
