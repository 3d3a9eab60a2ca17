#pragma once
// One winner's row on a vote's board: the face picture, the name and the votes. Rows stack down
// from under the board's timer; Show hides the row when the portrait cache has no such player.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class ProfileFace;

class VoteWinnerRow : public platform::Behaviour<VoteWinnerRow> {
 public:
  static constexpr float kHeight = 90;
  static constexpr float kTop = 170;  // board units from the board's top to the first row

  platform::Weak<ProfileFace> face;
  platform::Weak<platform::ui::Label> txtName, txtCount;

  // Row `i` under `board`, hidden.
  static VoteWinnerRow* Build(platform::GameObject* board, int i);

  // False (and hidden) when the player has no portrait.
  bool Show(const std::string& uId, const std::string& name, int votes);
};

}  // namespace brisora
