#pragma once
// The high five: the button over another player's avatar starts a wait on the own avatar until it
// comes within 0.32 units of where the target stood at the click; then "RPCDoFunction" goes to
// all through the starter's view, and the target's own client plays "Hifive". The call is obeyed
// only from the starting avatar's owner.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "world/activities/core/CharFunction.h"

namespace brisora {
namespace world {
class Character;
}

class Hifive : public platform::Behaviour<Hifive, CharFunction> {
 public:
  static constexpr const char* kComponent = "Hifive";
  static constexpr float kReach2 = 0.1f;  // squared distance of a reached target
  static constexpr const char* kLabelKey = "word_hifive";

  platform::Weak<platform::GameObject> hifiveBtnObj;

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
  void MovedChar() override {}
  void OnClickedHifiveBtn();
  void RPCDoFunction(const std::string& _startCharUId, const std::string& _targetCharUId);
  void ActiveHifiveBtn(bool active);

 private:
  platform::Routine ProcessMoveToTargetChar(platform::Weak<world::Character> start,
                                            platform::Weak<world::Character> target);
};

}  // namespace brisora
