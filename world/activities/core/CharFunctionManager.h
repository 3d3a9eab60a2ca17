#pragma once
// One per avatar copy: gathers the avatar's activities once (tree order) and routes commands to
// them. Every command reaches DoCharBehaviour of each; a start command then reaches DoFunction of
// the first activity of its kind only. Route() is the avatar's whole command path (movement,
// activities, animation) for senders that start activities.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/rooms/NetworkInstantiateTarget.h"
#include "world/activities/core/CharFunctionType.h"

namespace brisora {
namespace world {
class Character;
}
class CharBehaviour;
class CharFunction;
class CharFunctionData;

class CharFunctionManager : public platform::Behaviour<CharFunctionManager>,
                            public platform::rooms::NetworkInstantiateTarget {
 public:
  std::vector<platform::Weak<CharFunction>> charFunctions;
  platform::Weak<world::Character> character;

  // The manager on the avatar `c`, or null.
  static CharFunctionManager* Of(const world::Character& c);
  // Movement, then activities, then animation: the order an avatar takes a command in.
  static void Route(world::Character& c, const CharBehaviour& cB);

  // Starts with the avatar on its object (which must come before it).
  void OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) override;
  void InitCharFunctionMgr(world::Character& c);
  void DoBehaviour(const CharBehaviour& cB);
  void DoneFunction(const CharBehaviour& cB);
  void SuccessFunction(CharFunctionData& data);
  void UpdateWorld();
  CharFunction* GetCharFunction(CharFunctionType type) const;
  void JoinPlayer(const std::string& _uId);
  bool CheckProcessQuiz() const;
  float GetQuizPanelHeight() const;

 private:
  // The record of a start command, or null for any other command.
  static CharFunctionData* RecordOf(const CharBehaviour& cB);
};

}  // namespace brisora
