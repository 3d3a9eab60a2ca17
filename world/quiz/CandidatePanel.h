#pragma once
// One player's row on the vote's setting and ballot screens: the avatar's name, the mark (chosen
// as a candidate, or picked) and the player it stands for. A tap goes to `tapped`, set by the
// screen that made the row.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/quiz/QuizMark.h"

namespace brisora {

class CandidatePanel : public platform::Behaviour<CandidatePanel> {
 public:
  platform::Weak<platform::ui::Label> txtName;
  QuizMark mark;
  std::string targetUserId;
  std::function<void(CandidatePanel&)> tapped;

  // Shows the row for `userId` named `name`, marked or not.
  void Show(const std::string& userId, const std::string& name, bool marked);
};

}  // namespace brisora
