#pragma once
// When the rooms' shadows are worked out: never every frame, only when due. A change in a room
// makes it due for one frame (ComputeShadowFrame); an animation keeps it due for a while
// (ComputeShadowDuring, a running time is extended, never cut short). In between, the shadows
// last worked out are kept and drawn as they are.

#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene3d/Ray3D.h"
#include "tower/building/structure/TowerRoom.h"

namespace brisora {

class ShadowProjector {
 public:
  void ComputeShadowFrame(const TowerRoom* room);
  void ComputeShadowDuring(float seconds, const TowerRoom* room);
  // The room's shadow footprints (room cells), worked out again first when due.
  const std::vector<platform::scene3d::Aabb>& ShadowsOf(const TowerRoom& room);
  // A frame: timed renderings count down, a colour change moves on; true when the colour changed.
  bool Tick(float dt);
  // The shadow colour: a change moves to `color` over 1 s from the colour reached so far (a new
  // change starts again from there), keeping every room's shadows due meanwhile, and ends on
  // `color` exactly.
  void ChangeShadowColor(platform::Color color);
  platform::Color shadowColor() const { return color_; }
  bool isChangingColor() const { return changingColor_; }
  void Forget(const TowerRoom* room) { rooms_.erase(room); }
  // Due: asked for, timed, or the room's contents changed since its shadows were worked out.
  bool IsDue(const TowerRoom& room) const;
  float remainTime(const TowerRoom* room) const;
  int renders() const { return renders_; }

 private:
  struct Entry {
    float remainTime = 0;
    bool frameDue = true;
    int revision = -1;
    std::vector<platform::scene3d::Aabb> shadows;
  };
  static void Render(const TowerRoom& room, std::vector<platform::scene3d::Aabb>& out);

  std::map<const TowerRoom*, Entry> rooms_;
  int renders_ = 0;
  platform::Color color_{0.15f, 0.12f, 0.25f, 0.28f};
  platform::Color from_, to_;
  float colorTime_ = 0;
  bool changingColor_ = false;
};

}  // namespace brisora
