#pragma once
// Depth from height for the world, one per scene (Instance()): z = floor(y * 10 / (top - bottom) *
// 1000) / 1000 between the world's top and bottom heights, which the scene sets from its layout.
// Every frame it re-sorts the dynamic YSort objects that moved far enough in y; destroyed entries
// leave the list there. Allocates nothing per frame once the list is built.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class YSort;

class YSortManager : public platform::Behaviour<YSortManager> {
 public:
  static YSortManager* Instance();

  std::vector<platform::Weak<YSort>> ySortList;

  // The heights of the top and bottom markers; the top depth is computed again on the next ask.
  void SetWorldBounds(float topY, float bottomY);
  float topY() const { return topY_; }
  float bottomY() const { return bottomY_; }

  // Sorts `y` once unless it is a child, and keeps it for re-sorting when it is dynamic.
  void AddYSort(YSort& y);
  float GetZValue(float y) const;
  // The depth of the top marker, computed once.
  float GetTopYZValue();
  float GetBottomYZValue();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  float topY_ = 10, bottomY_ = -10;
  bool initTopYZValue_ = false, initBottomYZValue_ = false;
  float topYZValue_ = 0, bottomYZValue_ = 0;
};

}  // namespace brisora
