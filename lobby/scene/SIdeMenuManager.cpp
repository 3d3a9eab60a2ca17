/*
 * Opens and closes the quest screen by switching one object on and off, with a click sound each
 * time.
 */
#include "lobby/scene/SIdeMenuManager.h"

#include "lobby/player/LobbySound.h"
#include "lobby/rewards/HeartPassManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

void SIdeMenuManager::Awake() {
  if (auto* button = questButton.get()) button->onClick.Add(this, [this] { OnClickedQuestBtn(); });
}

void SIdeMenuManager::OnClickedQuestBtn() {
  LobbySound::Click();
  // Activated first, so the heart pass inside it is already showing when OpenQuestPanel runs.
  if (platform::GameObject* quests = qusetCanvas.get()) quests->SetActive(true);
  if (HeartPassManager* pass = heartPassMgr.get()) pass->OpenQuestPanel();
}

void SIdeMenuManager::CloseQuest() {
  LobbySound::Click();
  if (platform::GameObject* quests = qusetCanvas.get()) quests->SetActive(false);
}

}  // namespace brisora
