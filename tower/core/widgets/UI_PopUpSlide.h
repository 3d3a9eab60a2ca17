#pragma once
// The slide of the tall list dialogs (rankings, achievements) in place of the base scale: opening
// fades the backdrop to 0.7 in 0.2 s and moves the window from its closed to its open place in
// 0.4 s (OutExpo); closing fades the backdrop out, moves the window back (OutCirc) and hides the
// dialog once the move is done.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUpSlide : public platform::Behaviour<UI_PopUpSlide> {
 public:
  static constexpr float kMoveSeconds = 0.4f;

  platform::Vector2 popUpMoveBeforePos, popUpMoveAfterPos;  // the window's closed and open places

  static void Open(UI_PopUp& popUp);
  static void Close(UI_PopUp& popUp);
  // True while the window moves.
  static bool Moving(const UI_PopUp& popUp);
};

}  // namespace brisora
