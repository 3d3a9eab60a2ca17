#pragma once
// Dancing as the main dancer: the avatar's state is DANCE and, for the local main dancer, its
// movement is locked; a refused move offers the stage's leave button. Ends with DoneFunction.

#include "platform/core/Behaviour.h"
#include "world/activities/core/CharFunction.h"

namespace brisora {

class DanceStageFunction : public platform::Behaviour<DanceStageFunction, CharFunction> {
 public:
  CharFunctionData* functionData = nullptr;  // the manager's record while dancing

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
  void DoCharBehaviour(const CharBehaviour& cB) override;
  void DoneFunction(CharFunctionData& data) override;

 private:
  void SetAbleMove(bool able);
};

}  // namespace brisora
