#pragma once
// The named effects of one avatar: every Effect among its children, each initialised once when the
// avatar is created on this client. PlayEffect(name) plays each of them whose effectName matches
// ("HeartArriveEffect" when a heart lands; "Congratulate" for the activities' winners).

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/rooms/NetworkInstantiateTarget.h"

namespace brisora {

class Effect;
namespace world {
class Character;
}

class CharEffectManager : public platform::Behaviour<CharEffectManager>, public platform::rooms::NetworkInstantiateTarget {
 public:
  platform::Weak<world::Character> character;
  std::vector<platform::Weak<Effect>> effects;

  void InitCharEffectMgr(world::Character& c);
  void PlayEffect(std::string_view name);
  void OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) override;

 private:
  bool init_ = false;
};

}  // namespace brisora
