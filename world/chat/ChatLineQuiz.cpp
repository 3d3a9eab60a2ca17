/*
 * Builds and refills a log row that announces an activity and lets the player join it.
 * UpdateChatLinePanel keeps the sender's id and the quiz kind in the row, and a later press on the
 * join button uses those stored values, so refilling a row also changes what its button joins.
 */
#include "world/chat/ChatLineQuiz.h"

#include "app/popup/PopUpManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "world/chat/ChatAvatars.h"
#include "world/chat/ChatLook.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatTexts.h"

namespace brisora {

using platform::GameObject;

ChatLineQuiz* ChatLineQuiz::Build(GameObject* parent, int index, float width) {
  constexpr float kHeight = 96;
  GameObject* row = UiKit::Rect("ChatLineQuiz" + std::to_string(index), parent, {{width, kHeight}, {}});
  row->AddComponent<platform::ui::LayoutElement>()->set_preferredHeight(kHeight);
  UiKit::Picture("bg", row, UiKit::Box::Fill({12, 4}), ChatLook::kQuizLine);
  auto* line = row->AddComponent<ChatLineQuiz>();
  line->width_ = width;
  UiKit::TextLook look;
  look.size = ChatLook::kLineText;
  look.color = ChatLook::kNormal;
  look.align = platform::ui::TextAnchor::MiddleLeft;
  look.shrinkTo = 24;
  // The text box runs from 24 to 276 short of the right edge, clear of the button, which takes 220
  // plus its 24 inset (244).
  line->txtInfo = UiKit::Text("txtInfo", row, {{width - 300, kHeight}, {24, 0}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, look);
  UiKit::Caption join{ChatTexts::Text("word_join"), {}, "Text"};
  join.look.size = 32;
  join.look.color = platform::Color::White();
  line->joinQuizBtn = UiKit::Button("joinQuizBtn", row, UiKit::Box::Pinned({1, 0.5f}, {220, 72}, {-24, 0}),
                                    ChatLook::kButton, join);
  line->joinQuizBtn->onClick.Add(line, [line] { line->OnClickedJoinQuiz(); });
  return line;
}

void ChatLineQuiz::UpdateChatLinePanel(const ChatData& _cD) {
  CopyIds(_cD);
  quizType = _cD.worldQuizType;
  if (platform::ui::Label* t = txtInfo.get()) t->set_text(_cD.chat);
  platform::ui::Button* join = joinQuizBtn.get();
  if (!join) return;
  const bool own = _cD.senderUserId == ChatAvatars::Of(app()).LocalUserId();
  switch (quizType) {
    case WorldQuizType::MultipleChoice:
    case WorldQuizType::SubjectiveAnswer: join->gameObject()->SetActive(!own); break;
    case WorldQuizType::CharacterVote: join->gameObject()->SetActive(true); break;
    case WorldQuizType::NONE: break;
  }
}

// Closes the keyboard first, then does nothing when the sender is no longer present or no quiz
// kind is set; neither case shows a toast.
void ChatLineQuiz::OnClickedJoinQuiz() {
  if (chatPanel && chatPanel->isShowingKeyboard()) chatPanel->HideKeyboard();
  if (!ChatAvatars::Of(app()).Present(senderId)) return;
  if (quizType == WorldQuizType::NONE) return;
  // A missing panel, an unset joinQuiz and a refusal by joinQuiz all count as not joined and lead
  // to the same toast.
  const bool joined = chatPanel && chatPanel->joinQuiz && chatPanel->joinQuiz(quizType, senderId);
  if (!joined) PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("message_quiz_end"));
}

}  // namespace brisora
