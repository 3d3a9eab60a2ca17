/*
 * Switches the quiz window between the vote's screens and passes vote events to them. A vote
 * enters through JoinVote or ShowVoteProgress, which open the window, then the screen, then fill
 * it; DoneVote and the ballot screen leave through CloseCharVotePanel. Closing the screens does
 * not end processing, which EndCharacterVote does on its own. The screen references are weak and
 * checked before use, so a missing screen is skipped.
 */
#include "world/activities/quiz/CharVoteMgr.h"

#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/quiz/CharVoteJoinMgr.h"
#include "world/activities/quiz/CharVoteSettingMgr.h"
#include "world/activities/quiz/CharVoteShowProgressMgr.h"
#include "world/activities/quiz/CharacterVoteFunction.h"
#include "world/activities/quiz/QuizMenu.h"

namespace brisora {

// Brings the vote to an idle state: processing off, each screen hidden, then the panel around
// them. The screens must be wired before this runs, since one not yet set is passed over and keeps
// its state.
void CharVoteMgr::InitWorldFunctionUIMgr() {
  WorldFunctionUIManager::InitWorldFunctionUIMgr();
  if (CharVoteSettingMgr* s = settingMgr.get()) {
    s->ActiveCharacterVoteSetting(false);
    s->isProcessingCharVote = false;
  }
  if (CharVoteJoinMgr* j = joinMgr.get()) j->gameObject()->SetActive(false);
  if (CharVoteShowProgressMgr* p = showProgressMgr.get()) p->gameObject()->SetActive(false);
  ActiveWorldFunctionPanel(false);
}

void CharVoteMgr::Show(Screen screen, bool on) {
  ActiveWorldFunctionPanel(true);
  if (CharVoteSettingMgr* s = settingMgr.get()) s->ActiveCharacterVoteSetting((screen == Screen::SETTING) == on);
  if (CharVoteJoinMgr* j = joinMgr.get()) j->gameObject()->SetActive((screen == Screen::JOIN) == on);
  if (CharVoteShowProgressMgr* p = showProgressMgr.get()) p->gameObject()->SetActive((screen == Screen::RESULT) == on);
}

void CharVoteMgr::ActiveSetting(bool _b) { Show(Screen::SETTING, _b); }
void CharVoteMgr::ActiveJoin(bool _b) { Show(Screen::JOIN, _b); }
void CharVoteMgr::ActiveResult(bool _b) { Show(Screen::RESULT, _b); }

bool CharVoteMgr::CheckProcessing() {
  // The answer comes from the setting manager's flag and not from isProcessing, which is why
  // EndCharacterVote clears both.
  const CharVoteSettingMgr* s = settingMgr.get();
  return s && s->isProcessingCharVote;
}

void CharVoteMgr::LeavePlayer(const std::string& _uId) {
  if (CharVoteSettingMgr* s = settingMgr.get()) s->LeavePlayer(_uId);
  if (CharVoteJoinMgr* j = joinMgr.get()) j->LeavePlayer(_uId);
}

void CharVoteMgr::CompleteSetting(CharacterVoteFunctionData& record) {
  Announce();
  QuestEvents::CallQuestEvent(QuestGoalType::GIVE_THE_QUIZ, 1);
  WorldFunctionUIManager::CompleteSetting(record);
}

void CharVoteMgr::JoinVote(CharacterVoteFunction& vote) {
  if (QuizMenu* q = QuizMenu::Instance()) q->ActiveQuizContentsPanel(worldQuizType);
  ActiveJoin(true);
  if (CharVoteJoinMgr* j = joinMgr.get()) j->JoinVote(vote);
}

void CharVoteMgr::ShowVoteProgress(CharacterVoteFunction& vote) {
  if (QuizMenu* q = QuizMenu::Instance()) q->ActiveQuizContentsPanel(worldQuizType);
  ActiveResult(true);
  if (CharVoteShowProgressMgr* p = showProgressMgr.get()) p->ShowVoteProgress(vote);
}

void CharVoteMgr::DoneVote(const std::string& askerId) {
  // A screen matches only if it is showing and its vote still exists with this asker, so the
  // result of one player's vote leaves a ballot open for another's alone.
  auto openFor = [&](const platform::Weak<CharacterVoteFunction>& v, const platform::Component* screen) {
    const CharacterVoteFunction* vote = v.get();
    return screen && screen->gameObject()->activeSelf() && vote && vote->AskerId() == askerId;
  };
  CharVoteJoinMgr* j = joinMgr.get();
  CharVoteShowProgressMgr* p = showProgressMgr.get();
  if ((j && openFor(j->curCharacterVoteFunction, j)) || (p && openFor(p->curCharacterVoteFunction, p)))
    CloseCharVotePanel();
}

void CharVoteMgr::EndCharacterVote() {
  if (CharVoteSettingMgr* s = settingMgr.get()) s->isProcessingCharVote = false;
  isProcessing = false;
}

void CharVoteMgr::CloseCharVotePanel() {
  ActiveWorldFunctionPanel(false);
  // Each screen is switched off as well as the panel, because DoneVote and the ballot's
  // LeavePlayer test the active flag of the screen's own object.
  if (CharVoteSettingMgr* s = settingMgr.get()) s->ActiveCharacterVoteSetting(false);
  if (CharVoteJoinMgr* j = joinMgr.get()) j->gameObject()->SetActive(false);
  if (CharVoteShowProgressMgr* p = showProgressMgr.get()) p->gameObject()->SetActive(false);
  if (QuizMenu* q = QuizMenu::Instance()) q->CloseQuizPanel(false);
}

}  // namespace brisora
