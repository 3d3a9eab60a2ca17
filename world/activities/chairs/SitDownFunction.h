#pragma once
// Sitting on a seat: the own avatar claims the seat through the ChairManager; once granted it
// faces the seat's direction, plays the sit pose and is placed on the seat (the others see it by
// the avatar's position and animation sync). Any later non-animation command offers the spot's
// stand button; standing frees the seat and puts the avatar back where it stood.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/activities/chairs/SitDownFunctionData.h"
#include "world/activities/core/CharFunction.h"
#include "world/character/CharStartAnim.h"

namespace brisora {

class Chair;

class SitDownFunction : public platform::Behaviour<SitDownFunction, CharFunction> {
 public:
  bool isSitting = false;
  SitDownFunctionData sitDownFunctionData;
  platform::Weak<Chair> curChair;
  CharStartAnim charAnim_F_SitDown, charAnim_S_SitDown, charAnim_F_Idle;
  platform::Vector2 vec2BeforeSit;

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoCharBehaviour(const CharBehaviour& cB) override;
  void DoFunction(CharFunctionData& data) override;
  void DoneFunction(CharFunctionData&) override {}

  void TryToSitDown(bool granted);
  void SitDown();
  void StandUp();

 private:
  void Face(const Chair& chair);
};

}  // namespace brisora
