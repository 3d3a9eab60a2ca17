#pragma once
// A dot on the quest button while some quest step can be claimed; with `pulse`, the button
// itself bobs ("IsClear") while it does.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
}

namespace brisora {

class QuestRedDot : public platform::Behaviour<QuestRedDot> {
 public:
  platform::Weak<platform::GameObject> dot;  // scene

  bool IsClear() const { return isClear_; }
  void Check();

  void Start() override;
  void Update() override;

 private:
  bool isClear_ = false;
  float clock_ = 0;
  platform::Subscription progress_;
};

}  // namespace brisora
