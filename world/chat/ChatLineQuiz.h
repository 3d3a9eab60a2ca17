#pragma once
// A quiz or vote announcement in the chat log, with a join button: hidden on the runner's own
// screen for quizzes, shown to everyone for votes. Joining asks the chat panel's quiz seam; an
// activity that is over answers with the toast "message_quiz_end".

#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "world/chat/ChatLinePanel.h"

namespace brisora {

class ChatLineQuiz : public platform::Behaviour<ChatLineQuiz, ChatLinePanel> {
 public:
  platform::Weak<platform::ui::Label> txtInfo;
  platform::Weak<platform::ui::Button> joinQuizBtn;
  WorldQuizType quizType = WorldQuizType::NONE;

  static ChatLineQuiz* Build(platform::GameObject* parent, int index, float width);

  void UpdateChatLinePanel(const ChatData& _cD) override;
  void OnClickedJoinQuiz();

 private:
  float width_ = 0;
};

}  // namespace brisora
