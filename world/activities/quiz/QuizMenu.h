#pragma once
// What the quiz kinds see of the quiz menu (QuizFunctionManager): the scene's menu (Instance()),
// each kind's screen manager, and the window that shows a kind's screens or closes. The kinds
// include this, never the menu itself.

#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "world/chat/WorldQuizType.h"

namespace brisora {

class CharVoteMgr;
class MultipleChoiceManager;
class SubjectiveAnswerManager;

class QuizMenu : public platform::Component {
 public:
  // The scene's quiz menu, or null.
  static QuizMenu* Instance();

  platform::Weak<MultipleChoiceManager> multipleChoiceMgr;
  platform::Weak<SubjectiveAnswerManager> subjectiveAnswerMgr;
  platform::Weak<CharVoteMgr> charVoteMgr;

  // Opens the window on the screens of `_type`.
  virtual void ActiveQuizContentsPanel(WorldQuizType _type) = 0;
  virtual void CloseQuizPanel(bool sound = true) = 0;
};

}  // namespace brisora
