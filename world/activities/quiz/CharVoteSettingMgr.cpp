/*
 * Keeps two id lists for the vote being set up: allCandidateCharList, the players the rows stand
 * for, and curCandidateCharList, those still chosen. Opening fills both from the character
 * dictionary; each tap then edits only the second and redraws the rows from both. isAllCandidates
 * caches whether the two hold the same players, and it decides what the all button does next.
 * Completing turns the chosen ids into a record and hands it to CharVoteMgr.
 */
#include "world/activities/quiz/CharVoteSettingMgr.h"

#include <algorithm>

#include "app/popup/PopUpType.h"
#include "platform/core/GameObject.h"
#include "platform/data/JsonArrayData.h"
#include "platform/rooms/RoomClient.h"
#include "records/lobby/QuestEvents.h"
#include "util/GachaFunction.h"
#include "world/activities/quiz/CharVoteMgr.h"
#include "world/activities/quiz/CharacterVoteFunctionData.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatAvatars.h"

namespace brisora {

namespace {
constexpr const char* kTitle = "popup_prevent_spam_title";
}  // namespace

// The reset runs for closing as well as opening, so neither a typed topic nor old rows survive.
// curCandidateCharList is not cleared here; EnrolAll overwrites it on the next opening. ListRoom
// has to come before EnrolAll, which copies its result.
void CharVoteSettingMgr::ActiveCharacterVoteSetting(bool _b) {
  gameObject()->SetActive(_b);
  if (platform::ui::InputField* t = iuputTopic.get()) t->set_text("");
  candidateRows.HideAll();
  allCandidateCharList.clear();
  isAllCandidates = true;
  if (!_b) return;
  ListRoom();
  EnrolAll();
  RefreshRows();
}

void CharVoteSettingMgr::ListRoom() {
  const CharacterManager* characters = CharacterManager::Instance();
  if (!characters) return;
  for (const auto& [id, c] : characters->characterDic)
    if (c.get()) allCandidateCharList.push_back(id);
}

void CharVoteSettingMgr::EnrolAll() {
  curCandidateCharList = allCandidateCharList;
  isAllCandidates = true;
}

bool CharVoteSettingMgr::IsCandidate(const std::string& uId) const {
  return std::find(curCandidateCharList.begin(), curCandidateCharList.end(), uId) != curCandidateCharList.end();
}

void CharVoteSettingMgr::RefreshRows() {
  candidateRows.HideAll();
  for (size_t i = 0; i < allCandidateCharList.size(); ++i) {
    const std::string& uId = allCandidateCharList[i];
    if (CandidatePanel* row = candidateRows.Take(static_cast<int>(i))) row->Show(uId, IsCandidate(uId));
  }
}

// The size test is enough to detect a full selection because the chosen ids are a subset of the
// listed ones without duplicates. In a room of 3, tapping one off leaves 2 and clears the flag;
// tapping it on again gives 3 == 3 and sets it. A player chosen again goes to the end, which
// changes the candidate order in the record.
void CharVoteSettingMgr::OnClickedCandidatePanel(CandidatePanel& row) {
  QuizTexts::Click();
  auto at = std::find(curCandidateCharList.begin(), curCandidateCharList.end(), row.targetUserId);
  if (at != curCandidateCharList.end()) {
    curCandidateCharList.erase(at);
    isAllCandidates = false;
  } else {
    curCandidateCharList.push_back(row.targetUserId);
    isAllCandidates = curCandidateCharList.size() == allCandidateCharList.size();
  }
  RefreshRows();
}

void CharVoteSettingMgr::OnClickedAllCandidatesBtn() {
  if (isAllCandidates) {
    isAllCandidates = false;
    curCandidateCharList.clear();
  } else {
    EnrolAll();
  }
  RefreshRows();
}

void CharVoteSettingMgr::OnClickdCompleteSettingBtn() {
  platform::ui::InputField* input = iuputTopic.get();
  const std::string topic = input ? input->text() : std::string();
  if (topic.empty()) return QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_create_popular_vote_question");
  // The input exists from here on: without one the topic would be empty and the method would have
  // returned above.
  if (GachaFunction::CheckContainsCurse(topic).have)
    return QuizTexts::Warn(PopUpType::WORNING, input, kTitle, "message_inappropriate_text",
                           [in = platform::Weak<platform::ui::InputField>(input)] { in->set_text(""); });
  if (curCandidateCharList.size() < 2)
    return QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_missing_nominee_popular_vote_contents");
  // The start time stays 0 here; CharacterVoteFunction::DoFunction stamps it when the vote is
  // sent.
  CharacterVoteFunctionData record;
  record.userId = platform::rooms::RoomClient::Of(app()).UserId();
  record.topic = topic;
  record.candidateDataJson = platform::data::JsonArrayData<std::string>::Write(curCandidateCharList);
  isProcessingCharVote = true;
  if (CharVoteMgr* m = charVoteMgr.get()) m->CompleteSetting(record);
}

void CharVoteSettingMgr::OnClickedCloseBtn() {
  ActiveCharacterVoteSetting(false);
  if (CharVoteMgr* m = charVoteMgr.get()) m->CloseCharVotePanel();
}

void CharVoteSettingMgr::LeavePlayer(const std::string& _uId) {
  std::erase(allCandidateCharList, _uId);
  std::erase(curCandidateCharList, _uId);
  isAllCandidates = true;
  RefreshRows();
}

}  // namespace brisora
