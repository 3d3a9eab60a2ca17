#pragma once
// Base of the per-avatar activities: a component of every avatar copy, routed by its avatar's
// CharFunctionManager. The base does nothing; each activity overrides what it needs. Remote calls
// go through the avatar's network view under the activity's own component name.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "world/activities/core/CharFunctionType.h"

namespace brisora {
namespace world {
class Character;
}
class CharBehaviour;
class CharFunctionData;
class CharFunctionManager;

class CharFunction : public platform::Component {
 public:
  platform::Weak<CharFunctionManager> charFunctionMgr;
  CharFunctionType charFunctionType = CharFunctionType::NONE;
  bool isQuizFunction = false;

  virtual void InitCharFunction(CharFunctionManager& mgr);
  virtual void DoFunction(CharFunctionData& data) {}
  virtual void DoCharBehaviour(const CharBehaviour& cB) {}
  virtual void MovedChar() {}
  virtual void UpdateWorld() {}
  virtual void SuccessFunction(CharFunctionData& data) {}
  virtual void DoneFunction(CharFunctionData& data) {}
  virtual bool CheckIsProcessingQuiz() { return false; }
  virtual float GetPanelHeight() { return 0; }
  virtual void JoinPlayer(const std::string& _uId) {}

 protected:
  // The avatar that carries this activity (null before InitCharFunction or once it is gone).
  world::Character* character() const;
  // This client's own avatar.
  static world::Character* MyCharacter();
};

}  // namespace brisora
