/*
 * Connects the quiz menu, the per-kind setting screens, the chat line and the quizzes running on
 * avatars. InitQuizFunctionManager must run first, because it collects the screens the other
 * methods loop over. Starting a quiz goes from OnClickedSelectQuizBtn to the selection panel, then
 * through OnClickedQuizBtn to the settings of the chosen kind. Joining takes another path:
 * JoinQuiz finds the asker's avatar and works on its quiz function directly.
 */
#include "world/activities/quiz/QuizFunctionManager.h"

#include "app/popup/PopUpManager.h"
#include "online/stores/BenManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/data/Settings.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/core/CharFunction.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/quiz/CharVoteMgr.h"
#include "world/activities/quiz/CharacterVoteFunction.h"
#include "world/activities/quiz/MultipleChoiceFunction.h"
#include "world/activities/quiz/MultipleChoiceManager.h"
#include "world/activities/quiz/QuizFunctionPanel.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/SubjectiveAnswerFunction.h"
#include "world/activities/quiz/SubjectiveAnswerManager.h"
#include "world/activities/quiz/WorldFunctionUIManager.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatBan.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"

namespace brisora {

namespace {

// Null when there is no character manager or no avatar for that user, so callers have to check.
CharFunctionManager* FunctionsOf(const std::string& userId) {
  const CharacterManager* characters = CharacterManager::Instance();
  world::Character* c = characters ? characters->GetCharacter(userId) : nullptr;
  return c ? CharFunctionManager::Of(*c) : nullptr;
}

CharFunctionManager* OwnFunctions() {
  const CharacterManager* characters = CharacterManager::Instance();
  world::Character* me = characters ? characters->myCharacter.get() : nullptr;
  return me ? CharFunctionManager::Of(*me) : nullptr;
}

}  // namespace

QuizFunctionManager* QuizFunctionManager::Instance() { return platform::App::CurrentSingleton<QuizFunctionManager>(); }

void QuizFunctionManager::Awake() {
  app().services().ClaimSingleton(this);
  // Registered a second time under QuizMenu, so code that knows only that type can find it.
  // OnDestroy has to release both entries.
  app().services().ClaimSingleton<QuizMenu>(this);
}

void QuizFunctionManager::OnDestroy() {
  app().services().ReleaseSingleton<QuizMenu>(this);
  app().services().ReleaseSingleton(this);
}

void QuizFunctionManager::InitQuizFunctionManager(WorldFunctionManager& hub) {
  worldFunctionMgr = &hub;
  // Emptied first so that a repeated call doesn't list the same screens twice.
  worldFunctionUIMgrs.clear();
  for (WorldFunctionUIManager* m : gameObject()->GetComponentsInChildren<WorldFunctionUIManager>(true))
    worldFunctionUIMgrs.emplace_back(m);
  multipleChoiceMgr = gameObject()->GetComponentInChildren<MultipleChoiceManager>(true);
  subjectiveAnswerMgr = gameObject()->GetComponentInChildren<SubjectiveAnswerManager>(true);
  charVoteMgr = gameObject()->GetComponentInChildren<CharVoteMgr>(true);
  for (auto& m : worldFunctionUIMgrs)
    if (WorldFunctionUIManager* ui = m.get()) ui->InitWorldFunctionUIMgr();
  if (platform::GameObject* window = quizFunctionObj.get()) window->SetActive(false);
  if (QuizFunctionPanel* panel = quizFunctionPanel.get()) panel->InitQuizFunctionPanel(*this);
  HookChatLine();
}

void QuizFunctionManager::HookChatLine() {
  ChatManager* chat = ChatManager::Instance();
  ChatPanel* panel = chat ? chat->chatPanel.get() : nullptr;
  if (!panel) return;
  // The chat panel keeps this callback, so it holds the manager weakly: after the manager is
  // destroyed a join simply answers false.
  panel->joinQuiz = [self = platform::Weak<QuizFunctionManager>(this)](WorldQuizType type, const std::string& asker) {
    QuizFunctionManager* m = self.get();
    return m && m->JoinQuiz(type, asker);
  };
}

// True means the caller must stop; the warning has already been shown.
bool QuizFunctionManager::Blocked() {
  if (!BenManager::Instance().CheckBen()) return false;
  QuizTexts::Warn(PopUpType::WORNING, "word_", "popup_world_function_block");
  return true;
}

bool QuizFunctionManager::ChatBanPasses() {
  // No value means no chat ban is running and the caller may go on. Otherwise the popup states the
  // seconds left and its button closes it.
  ChatBan ban(platform::data::Settings::Instance());
  const std::optional<int> left = ban.SecondsLeft(deviceClock());
  if (!left) return true;
  PopUpManager::ShowPopUp(PopUpType::WORNING, QuizTexts::Text("popup_prevent_spam_title"),
                          QuizTexts::Format("message_prevent_spam", {std::to_string(*left)}),
                          PopUpManager::Action{[] { PopUpManager::ClosePopUp(PopUpType::WORNING); }});
  return false;
}

void QuizFunctionManager::OnClickedSelectQuizBtn() {
  QuizTexts::Click();
  if (Blocked()) return;
  // A player whose own avatar already has a quiz in progress gets a toast, and the selection
  // window isn't opened.
  if (CharFunctionManager* own = OwnFunctions(); own && own->CheckProcessQuiz()) {
    QuizTexts::Toast("message_in_progress");
    return;
  }
  ChatManager* chat = ChatManager::Instance();
  // The keyboard is put away before the chat ban check, so it closes even when that check then
  // stops the opening.
  if (ChatPanel* panel = chat ? chat->chatPanel.get() : nullptr; panel && panel->isShowingKeyboard())
    panel->HideKeyboard();
  if (!ChatBanPasses()) return;
  if (platform::GameObject* window = quizFunctionObj.get()) window->SetActive(true);
  if (QuizFunctionPanel* panel = quizFunctionPanel.get()) panel->ActiveSelectPanel(true);
}

void QuizFunctionManager::OnClickedQuizBtn(int _type) {
  QuizTexts::Click();
  if (Blocked()) return;
  // A screen of any kind that reports it is processing stops the tap, not just the one for the
  // chosen type.
  for (auto& m : worldFunctionUIMgrs)
    if (WorldFunctionUIManager* ui = m.get(); ui && ui->CheckProcessing()) return;
  const auto type = static_cast<WorldQuizType>(_type);
  // The chosen kind's panel is brought up first, then its setting screen is opened inside it.
  ActiveQuizContentsPanel(type);
  for (auto& m : worldFunctionUIMgrs)
    if (WorldFunctionUIManager* ui = m.get(); ui && ui->worldQuizType == type) ui->ActiveSetting(true);
}

void QuizFunctionManager::ActiveQuizContentsPanel(WorldQuizType _type) {
  ActiveQuizContentsPanel();
  // Each screen gets a call, true for the matching type and false for the rest, so the previously
  // shown kind is switched off in the same pass.
  for (auto& m : worldFunctionUIMgrs)
    if (WorldFunctionUIManager* ui = m.get()) ui->ActiveWorldFunctionPanel(ui->worldQuizType == _type);
}

void QuizFunctionManager::ActiveQuizContentsPanel() {
  if (platform::GameObject* window = quizFunctionObj.get()) window->SetActive(true);
  if (QuizFunctionPanel* panel = quizFunctionPanel.get()) panel->ActiveQuizContents(true);
}

// Passing false closes the window without the click sound.
void QuizFunctionManager::CloseQuizPanel(bool sound) {
  if (sound) QuizTexts::Click();
  if (platform::GameObject* window = quizFunctionObj.get()) window->SetActive(false);
}

void QuizFunctionManager::JoinPlayer(const std::string& _uId) {
  const CharacterManager* characters = CharacterManager::Instance();
  if (!characters) return;
  // A quiz lives on its asker's avatar, so the newcomer is announced to the quiz functions of
  // every avatar; other activities are skipped.
  for (const auto& [id, c] : characters->characterDic) {
    world::Character* ch = c.get();
    CharFunctionManager* functions = ch ? CharFunctionManager::Of(*ch) : nullptr;
    if (!functions) continue;
    for (auto& f : functions->charFunctions)
      if (CharFunction* fn = f.get(); fn && fn->isQuizFunction) fn->JoinPlayer(_uId);
  }
}

// Departures go to the setting-side managers, not to the avatars' quiz functions as in JoinPlayer.
void QuizFunctionManager::LeavePlayer(const std::string& _uId) {
  for (auto& m : worldFunctionUIMgrs)
    if (WorldFunctionUIManager* ui = m.get()) ui->LeavePlayer(_uId);
}

// True means a running quiz of that type was found and the request was passed to it; false means
// the asker has no avatar here or no such quiz is running.
bool QuizFunctionManager::JoinQuiz(WorldQuizType _type, const std::string& askerId) {
  CharFunctionManager* functions = FunctionsOf(askerId);
  if (!functions) return false;
  switch (_type) {
    case WorldQuizType::MultipleChoice: {
      // The cast is unchecked and relies on the function stored under this type being of the
      // matching class; the cases below do the same.
      auto* quiz = static_cast<MultipleChoiceFunction*>(functions->GetCharFunction(CharFunctionType::MultipleChoice));
      if (!quiz || !quiz->isDoingMultipleChoicing) return false;
      // Someone who has already answered sees the tally instead of being asked again.
      if (quiz->CheckAlreadyJoined(platform::rooms::RoomClient::Instance().UserId())) quiz->ShowState();
      else quiz->JoinMultipleChoice();
      return true;
    }
    case WorldQuizType::SubjectiveAnswer: {
      auto* quiz =
          static_cast<SubjectiveAnswerFunction*>(functions->GetCharFunction(CharFunctionType::SubjectiveAnswer));
      if (!quiz || !quiz->isQuizing) return false;
      // This kind has no branch for players who already joined; the request is passed on either
      // way.
      quiz->JoinSubjectiveAnswer();
      return true;
    }
    case WorldQuizType::CharacterVote: {
      auto* vote = static_cast<CharacterVoteFunction*>(functions->GetCharFunction(CharFunctionType::CharacterVote));
      // The vote must also have its data, so one marked as running but still without it can't be
      // joined yet.
      if (!vote || !vote->isProcessingCharVote || !vote->hasData) return false;
      if (vote->CheckAlreadyJoined(platform::rooms::RoomClient::Instance().UserId())) vote->ShowVoteResult();
      else vote->JoinCharacterVote();
      return true;
    }
    case WorldQuizType::NONE: return false;
  }
  return false;  // a type read from outside the enum's values
}

}  // namespace brisora
