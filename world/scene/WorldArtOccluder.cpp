/*
 * Compares each listed picture with the moving objects and switches its sorting layer and order
 * while at least one stands behind it. Area and order are recorded once in Add, so a picture
 * should have its final place and order before it is added.
 */
#include "world/scene/WorldArtOccluder.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "world/character/YSort.h"
#include "world/character/YSortManager.h"

namespace brisora {

void WorldArtOccluder::Add(platform::render::SpriteRenderer& picture, float sortY) {
  platform::Rect area = picture.bounds();
  // Widens the area by half an avatar on both sides: a picture from x 2 to 4 covers 1.5 to 4.5, so
  // an avatar centred at 1.7 counts.
  area.x -= kAvatarHalfWidth;
  area.width += 2 * kAvatarHalfWidth;
  entries_.push_back({&picture, sortY, area, picture.sortingOrder(), false});
}

int WorldArtOccluder::liftedCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.lifted; }));
}

void WorldArtOccluder::LateUpdate() {
  YSortManager* sorter = YSortManager::Instance();
  if (!sorter) return;
  for (Entry& e : entries_)
    if (e.picture) Lift(e, Behind(e, sorter->ySortList));
}

bool WorldArtOccluder::Behind(const Entry& e, const std::vector<platform::Weak<YSort>>& movers) {
  const float top = e.area.y + e.area.height;
  for (const platform::Weak<YSort>& entry : movers) {
    const YSort* mover = entry.get();
    if (!mover || !mover->gameObject()->activeInHierarchy()) continue;
    const platform::Vector3 p = mover->transform().position();
    // A foot exactly at sortY is not behind: with sortY 1 and top 4, y 2 lifts the picture and y 1
    // does not.
    if (p.y > e.sortY && p.y < top && p.x >= e.area.x && p.x <= e.area.x + e.area.width) return true;
  }
  return false;
}

void WorldArtOccluder::Lift(Entry& e, bool lifted) {
  if (e.lifted == lifted) return;
  e.lifted = lifted;
  platform::render::SpriteRenderer& r = *e.picture;
  // Lowering goes to the default layer, whatever layer the picture had when added; only its order
  // was saved.
  r.set_sortingLayerName(lifted ? kLiftedLayer : platform::render::SortingLayers::kDefault);
  r.set_sortingOrder(lifted ? kLiftedOrder : e.order);
}

}  // namespace brisora
