#pragma once
// Sets its object's depth from its height through YSortManager: shadows and ground objects are
// pushed back, above objects pulled forward, by the top marker's depth; children follow their
// parent's depth at fixed small offsets. A dynamic object is re-sorted once it moved 0.25 or more
// in y (or on any move when it was last sorted at exactly y = 0).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace brisora {

class YSort : public platform::Behaviour<YSort> {
 public:
  static constexpr float kMinMove = 0.25f;

  bool isDynamic = false;
  bool isShadow = false;
  bool isUnderObject = false;
  bool isAboveObject = false;
  std::vector<platform::Weak<YSort>> childrenYSort;
  bool isChild = false;
  int orderInLayer = 0;
  float preYValue = 0;
  platform::Vector3 pos;

  void Start() override;
  void UpdateYSort();
  void SetYSortFromParent(float z);
  bool CheckAbleToUpdate() const;
  void InitYSort();
};

}  // namespace brisora
