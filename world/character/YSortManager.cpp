/*
 * Converts heights to depths and drives the sorting of the registered objects. New bounds affect
 * an object at its next sort, not at once.
 */
#include "world/character/YSortManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "world/character/YSort.h"

namespace brisora {

YSortManager* YSortManager::Instance() { return platform::App::CurrentSingleton<YSortManager>(); }

void YSortManager::Awake() { app().services().ClaimSingleton(this); }
void YSortManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void YSortManager::SetWorldBounds(float topY, float bottomY) {
  topY_ = topY;
  bottomY_ = bottomY;
  // Both cached depths were computed from the old span, so both are dropped.
  initTopYZValue_ = initBottomYZValue_ = false;
}

float YSortManager::GetZValue(float y) const {
  const float span = topY_ - bottomY_;
  if (span == 0) return 0;
  // Floor rounds negative values down too: with a span of 20, y = -1.2345 gives -0.618.
  return std::floor(y * 10 / span * 1000) / 1000;
}

float YSortManager::GetTopYZValue() {
  if (!initTopYZValue_) {
    topYZValue_ = GetZValue(topY_);
    initTopYZValue_ = true;
  }
  return topYZValue_;
}

float YSortManager::GetBottomYZValue() {
  if (!initBottomYZValue_) {
    bottomYZValue_ = GetZValue(bottomY_);
    initBottomYZValue_ = true;
  }
  return bottomYZValue_;
}

void YSortManager::AddYSort(YSort& y) {
  // A child gets its depth from its parent's sort instead.
  if (!y.isChild) y.UpdateYSort();
  if (y.isDynamic) ySortList.emplace_back(&y);
}

void YSortManager::Update() {
  // Must come before the loop, which uses each entry without a null check.
  std::erase_if(ySortList, [](const platform::Weak<YSort>& y) { return !y.get(); });
  for (const platform::Weak<YSort>& entry : ySortList) {
    YSort* y = entry.get();
    if (y->CheckAbleToUpdate()) y->UpdateYSort();
  }
}

}  // namespace brisora
