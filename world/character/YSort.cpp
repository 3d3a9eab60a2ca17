/*
 * Turns an object's height into its depth, using the manager's scale, and passes that depth on
 * down the tree of children. Start sorts the object once through the manager, which then polls the
 * dynamic ones and sorts them again when they have moved enough.
 */
#include "world/character/YSort.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "world/character/YSortManager.h"

namespace brisora {

void YSort::Start() { InitYSort(); }

void YSort::InitYSort() {
  if (YSortManager* mgr = YSortManager::Instance()) mgr->AddYSort(*this);
}

bool YSort::CheckAbleToUpdate() const {
  if (!isDynamic) return false;
  const float y = transform().position().y;
  if (std::fabs(y - preYValue) < 1e-5f) return false;
  return preYValue == 0 || std::fabs(y - preYValue) >= kMinMove;
}

void YSort::UpdateYSort() {
  YSortManager* mgr = YSortManager::Instance();
  if (!mgr || !gameObject()->activeInHierarchy()) return;
  pos = transform().position();
  const float z0 = mgr->GetZValue(pos.y);
  const float top = mgr->GetTopYZValue();
  const float order = static_cast<float>(orderInLayer);
  // With bounds 10 and -10 the top depth is 5, so at y = 4 (z0 = 2) with order 1, an above object
  // gets -4, an under object 11 and a shadow 7.
  if (isAboveObject) pos.z = z0 - top - order;
  else if (isUnderObject) pos.z = z0 + 2 * top - order;
  else if (isShadow) pos.z = z0 + top;
  else pos.z = z0;
  transform().set_position(pos);
  for (const platform::Weak<YSort>& child : childrenYSort)
    if (YSort* c = child.get()) c->SetYSortFromParent(pos.z);
  // Stored only after a sort, so small moves add up: from y = 1, steps of 0.1 trigger at the
  // third.
  preYValue = pos.y;
}

void YSort::SetYSortFromParent(float z) {
  YSortManager* mgr = YSortManager::Instance();
  const float top = mgr ? mgr->GetTopYZValue() : 0;
  pos = transform().position();
  pos.z = z + static_cast<float>(orderInLayer) * -0.01f + (isUnderObject ? top : 0);
  transform().set_position(pos);
  for (const platform::Weak<YSort>& child : childrenYSort)
    if (YSort* c = child.get()) c->SetYSortFromParent(pos.z);
}

}  // namespace brisora
