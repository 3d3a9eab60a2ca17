#pragma once
// The opening: every half second (real time) shows the last host comment due by the network time
// since the quiz started; an end comment, or a state past START, closes it for the controller.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/activities/oxquiz/OXQuizComment.h"

namespace brisora {

class OXQuizPhase;

class OXQuizStartManager : public platform::Behaviour<OXQuizStartManager> {
 public:
  platform::Weak<platform::GameObject> panel;
  platform::Weak<platform::ui::Label> txtComment;
  std::vector<OXQuizComment> startComments;

  void Init(OXQuizPhase* owner);
  void Show(bool show);
  void StartOpening();
  // The comment due `elapsed` seconds into the opening, or null.
  const OXQuizComment* DueComment(double elapsed) const;
  // Whether the opening still runs `elapsed` seconds in (no end comment due yet).
  bool Opening(double elapsed) const;

 private:
  platform::Routine RunOpening();
  OXQuizPhase* owner_ = nullptr;
  platform::RoutineHandle opening_;
};

}  // namespace brisora
