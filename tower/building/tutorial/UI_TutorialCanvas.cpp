/*
 * Drives the tutorial as one index into three parallel lists: panels, actions and delays.
 * ShowTutorial activates the object, OnEnable picks the first index from the stored progress, and
 * NextTutorial either starts ShowTutorialCor for the next step or stores progress and hides.
 * showing_ holds the running step, so one still waiting for its delay is stopped before another
 * starts. The actions that build go through LowestCellLobby, which returns null unless the lobby
 * is ready for the first cell.
 */
#include "tower/building/tutorial/UI_TutorialCanvas.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/tutorial/UI_TutorialStep.h"
#include "tower/core/data/M_DataManager.h"

namespace brisora {

namespace {

constexpr int kLowestSide = 0, kLowestFloor = 0;

}  // namespace

void UI_TutorialCanvas::ShowTutorial() {
  if (auto* tutorial = platform::App::Current().FindObjectOfType<UI_TutorialCanvas>(true))
    tutorial->gameObject()->SetActive(true);
}

void UI_TutorialCanvas::OnEnable() {
  M_DataManager* data = M_DataManager::Instance();
  // Without a data manager the progress counts as complete, so the tutorial hides instead of
  // starting with nowhere to store its progress.
  const TutorialProgress progress = data ? data->GetTutorialProgress() : TutorialProgress::Complete;
  if (progress == TutorialProgress::Complete) {
    Hide();
    return;
  }
  if (progress == TutorialProgress::CreateRoom) {
    nowTutorialIndex = tutorialStartIndex_CreateRoom;
  } else {
    nowTutorialIndex = tutorialStartIndex_MainGamePlay;
    SendEvent("Start");
  }
  if (platform::GameObject* canvas = tutorailCanvas.get()) canvas->SetActive(true);
  showing_.Stop();
  showing_ = StartCoroutine(ShowTutorialCor(nowTutorialIndex));
}

void UI_TutorialCanvas::OnDisable() {
  showing_.Stop();
  if (platform::GameObject* canvas = tutorailCanvas.get()) canvas->SetActive(false);
}

platform::Routine UI_TutorialCanvas::ShowTutorialCor(int tutorialIndex) {
  HidePanels();
  const auto i = static_cast<size_t>(tutorialIndex);
  // Each list is checked on its own, so a shorter one just means no actions, no delay or no panel
  // for that step. A negative index turns into a huge size_t and fails all three checks.
  if (i < executeEvent.size())
    for (const auto& action : executeEvent[i])
      if (action) action();
  if (i < showPreDelay.size() && showPreDelay[i] > 0) co_await platform::WaitForSeconds(showPreDelay[i]);
  if (i < tutorialPanels.size())
    if (platform::GameObject* panel = tutorialPanels[i].get()) panel->SetActive(true);
}

void UI_TutorialCanvas::NextTutorial() {
  ++nowTutorialIndex;
  M_DataManager* data = M_DataManager::Instance();
  // With the second phase starting at 2, leaving step 1 makes the index 2: CreateRoom is stored
  // and the tutorial hides. The next showing starts at 2, and leaving that step gives 3, which is
  // past this test and simply shows the next panel.
  if (nowTutorialIndex == tutorialStartIndex_CreateRoom) {
    if (data) data->SetTutorialProgress(TutorialProgress::CreateRoom);
    Hide();
  } else if (nowTutorialIndex < static_cast<int>(tutorialPanels.size())) {
    showing_.Stop();
    showing_ = StartCoroutine(ShowTutorialCor(nowTutorialIndex));
  } else {
    SendEvent("End");
    if (data) data->SetTutorialProgress(TutorialProgress::Complete);
    Hide();
  }
}

void UI_TutorialCanvas::HidePanels() {
  for (const auto& p : tutorialPanels)
    if (platform::GameObject* panel = p.get()) panel->SetActive(false);
}

// Deactivating the object brings on OnDisable, which stops the pending step and switches the
// canvas object off.
void UI_TutorialCanvas::Hide() {
  HidePanels();
  gameObject()->SetActive(false);
}

TowerLobby* UI_TutorialCanvas::LowestCellLobby() {
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  if (!lobby) return nullptr;
  // The lobby must show side 0, and floor 0 must be the one AddCellFloor gives for it; otherwise
  // the calling action does nothing.
  if (lobby->tower().nowShowGridX() != kLowestSide || lobby->tower().AddCellFloor(kLowestSide) != kLowestFloor) {
    platform::Log::Info("tower tutorial: the lowest cell is not the one to build on now");
    return nullptr;
  }
  if (lobby->state() != InputState::EDIT_TOWER) lobby->ChangeInputState(InputState::EDIT_TOWER);
  // The state is read again because the change may not have taken effect, and the callers must not
  // edit in another state.
  return lobby->state() == InputState::EDIT_TOWER ? lobby : nullptr;
}

void UI_TutorialCanvas::CreateRoom() {
  if (TowerLobby* lobby = LowestCellLobby()) lobby->EditAddCell();
}

void UI_TutorialCanvas::CreateModelRoom() {
  if (TowerLobby* lobby = LowestCellLobby()) lobby->EditModelRoom();
}

void UI_TutorialCanvas::ClickEditRoom() {
  SendEvent("EditRoom");
  // Goes past LowestCellLobby, so neither the side shown nor the edit state is tested or changed
  // here.
  if (auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>()) lobby->OpenRoom(kLowestSide, kLowestFloor);
}

void UI_TutorialCanvas::SetFollowAddButtonTarget() {
  // The lookup happens once per call and sees active objects only, so the button must be showing
  // by then. If none is found the target becomes null and the hand stays where it is.
  if (UI_TutorialHandFollowTransform* follow = followAddButtonTarget.get()) follow->targetTrans = UI_TutorialStep::FindFirstActive(addButtonNames);
}

void UI_TutorialCanvas::SetFollowPutButtonTarget() {
  if (UI_TutorialHandFollowTransform* follow = followPutButtonTarget.get()) follow->targetTrans = UI_TutorialStep::FindFirstActive(putButtonNames);
}

void UI_TutorialCanvas::SendEvent(const std::string& type) {
  M_DataManager* data = M_DataManager::Instance();
  if (data && data->attributionEventData) data->attributionEventData->SendEvent_Tutorial(type);
}

}  // namespace brisora
