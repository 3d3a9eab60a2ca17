#pragma once
// One player's row on the vote's setting and ballot screens: the face, the name, the mark (chosen
// as a candidate, or picked) and the player it stands for; a player without a portrait has no row
// shown. A tap goes to `tapped`, set by the screen that made the row.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/activities/quiz/QuizMark.h"

namespace brisora {

class ProfileFace;

class CandidatePanel : public platform::Behaviour<CandidatePanel> {
 public:
  platform::Weak<platform::ui::Label> txtName;
  platform::Weak<ProfileFace> face;
  QuizMark mark;
  std::string targetUserId;
  std::function<void(CandidatePanel&)> tapped;

  // Shows the row for `userId`, marked or not; false (hidden) without a portrait.
  bool Show(const std::string& userId, bool marked);
};

}  // namespace brisora
