#pragma once
// A strip of item icons that drifts from `inPos` toward `outPos` by `scrollSpeed` each frame. An
// icon past `outPos` is hidden and the next icon of the pool comes in at `inPos` with the next code,
// both cycling, so the box's items pass by endlessly.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class GachaItemIcon;

class ItemIconAutoScroll : public platform::Behaviour<ItemIconAutoScroll> {
 public:
  ItemIconAutoScroll() = default;
  ItemIconAutoScroll(const ItemIconAutoScroll& o)
      : Behaviour(o), gachaItemIcons(o.gachaItemIcons), outPos(o.outPos), inPos(o.inPos), distance(o.distance),
        scrollSpeed(o.scrollSpeed), displayIconCount(o.displayIconCount) {}

  std::vector<platform::Weak<GachaItemIcon>> gachaItemIcons;  // scene: the pool
  platform::Vector2 outPos, inPos;                             // scene: local positions
  float distance = 0, scrollSpeed = 0;                         // scene
  int displayIconCount = 0;                                    // scene
  std::vector<int> itemList;
  std::vector<GachaItemIcon*> activeIconList;
  int nowItemIndex = 0, nowIconIndex = 0;

  void SetItem(std::vector<int> item);
  void SetActiveIcon();
  void InitPosition();
  void CheckOut();

  void OnDisable() override { StopAllCoroutines(); }
  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Show(GachaItemIcon* icon, int code, float x);
  platform::Routine Scroll();
  bool scrolling_ = false;
};

}  // namespace brisora
