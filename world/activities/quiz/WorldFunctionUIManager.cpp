/*
 * Holds the steps shared by the quiz kinds' managers when a player starts an activity: the chat
 * announcement and the hand-over to the own avatar. The kind comes from worldQuizType, which a
 * derived manager sets in its constructor.
 */
#include "world/activities/quiz/WorldFunctionUIManager.h"

#include "platform/core/GameObject.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/CharStartFunction.h"
#include "world/activities/quiz/QuizMenu.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatAvatars.h"
#include "world/chat/ChatData.h"
#include "world/chat/ChatManager.h"

namespace brisora {

void WorldFunctionUIManager::ActiveWorldFunctionPanel(bool _b) {
  if (platform::GameObject* root = functionUIPanel.get()) root->SetActive(_b);
}

void WorldFunctionUIManager::Announce() const {
  ChatManager* chat = ChatManager::Instance();
  // Without a chat manager the announcement is dropped and nothing else is affected.
  if (!chat) return;
  const ChatAvatars& avatars = ChatAvatars::Of(app());
  ChatData line;
  line.senderUserId = avatars.LocalUserId();
  line.chat = QuizTexts::Format("message_someone_create_quiz", {avatars.Name(line.senderUserId)});
  line.chatType = ChatType::QUIZ;
  line.worldQuizType = worldQuizType;
  chat->SendChat(line);
}

void WorldFunctionUIManager::CompleteSetting(CharFunctionData& record) {
  isProcessing = true;
  ActiveWorldFunctionPanel(false);
  if (QuizMenu* quiz = QuizMenu::Instance()) quiz->CloseQuizPanel(false);
  const CharacterManager* characters = CharacterManager::Instance();
  world::Character* me = characters ? characters->myCharacter.get() : nullptr;
  // The window is already closed by now; with no own avatar there is nobody to start the record,
  // so no command is sent.
  if (!me) return;
  CharStartFunction cmd(&record);
  CharFunctionManager::Route(*me, cmd);
}

}  // namespace brisora
