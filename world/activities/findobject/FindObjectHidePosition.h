#pragma once
// One hiding place of the find-the-hidden-object game: a point in the world with its id
// ("HidePos" + its index in the manager's list).

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace brisora {

class FindObjectHidePosition : public platform::Behaviour<FindObjectHidePosition> {
 public:
  platform::Weak<platform::GameObject> tr;
  std::string hidePosIdx;

  void InitHidePos(const std::string& _idx);
  platform::Vector2 Position() const;
};

}  // namespace brisora
