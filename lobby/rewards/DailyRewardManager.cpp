/*
 * Runs the attendance popup from building its cells to handing control to the next step of the
 * chain. InitDailyRewardMgr must come first: it builds the cells and finds out whether any day can
 * be claimed, without which OpenDailyReward goes straight on to the next step. A clicked cell pays
 * its own prize and calls back into GetDailReward, which records the day and redraws the cell.
 * Closing destroys the popup and then runs the stored callback.
 */
#include "lobby/rewards/DailyRewardManager.h"

#include <algorithm>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/PopupScale.h"
#include "lobby/rewards/DailyRewardPanel.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/DailyRewardDB.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

DailyRewardDB* DailyRewardManager::Store() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  return db ? db->dailyRewardDB.get() : nullptr;
}

// Run it once per manager, since cells are appended without clearing earlier ones. The popup ends
// up hidden even when there is no store to build from.
void DailyRewardManager::InitDailyRewardMgr() {
  ableToGetItem = false;
  DailyRewardDB* store = Store();
  platform::GameObject* parent = cellParent.get();
  if (store && parent) {
    const auto& prizes = store->serverState().dailyRewardDatas;
    const int n = std::min<int>(static_cast<int>(prizes.size()), DailyRewardState::kEntryCount);
    // The cells keep this callback, so it holds the manager weakly and does nothing once the
    // manager is gone.
    platform::Weak<DailyRewardManager> self(this);
    for (int i = 0; i < n; ++i) {
      DailyRewardPanel* cell = DailyRewardPanel::Build(parent, i);
      cell->onClaimed = [self](int day, const DailyRewardData& prize) {
        if (DailyRewardManager* m = self.get()) m->GetDailReward(day, prize);
      };
      dailyRewardPanels.emplace_back(cell);
      // Called for every cell, even after one was found claimable, because the call also sets that
      // cell's button and marks.
      if (cell->CheckAbleToGetReward(i, store->localState())) ableToGetItem = true;
    }
  }
  if (platform::GameObject* popup = canvas.get()) popup->SetActive(false);
}

// Either opens the popup and keeps `next` for the close, or runs `next` at once when nothing can
// be claimed, the popup was already shown, the reward is off, or the store or popup is missing.
void DailyRewardManager::OpenDailyReward(std::function<void()> next) {
  closeCallback_ = std::move(next);
  DailyRewardDB* store = Store();
  LocalDataLoader& local = LocalDataLoader::Instance();
  platform::GameObject* popup = canvas.get();
  if (!ableToGetItem || local.GetLocalBooleanData(LocalDataLoader::opendDailyReward) || !store ||
      !store->serverState().active || !popup) {
    // The exchange empties the member before the call, so the callback runs once and may itself
    // store a new one.
    if (auto cb = std::exchange(closeCallback_, {})) cb();
    return;
  }
  LobbySound::PopUp();
  // Saved on opening, not on claiming, so closing without a claim also counts as shown.
  local.SaveLocalData(LocalDataLoader::opendDailyReward, true);
  PopupScale::Open(popup, mainPanelRectTr.get());
  UpdateDailyRewardPanel();
}

void DailyRewardManager::UpdateDailyRewardPanel() {
  DailyRewardDB* store = Store();
  if (!store || !ableToGetItem) return;
  const auto& prizes = store->serverState().dailyRewardDatas;
  // Cell and prize share an index. Both sizes are checked because the server list is read anew
  // here and may differ in length from when the cells were built.
  for (size_t i = 0; i < dailyRewardPanels.size() && i < prizes.size(); ++i)
    if (DailyRewardPanel* cell = dailyRewardPanels[i].get())
      cell->UpdateDailyReward(static_cast<int>(i), store->localState(), prizes[i]);
}

void DailyRewardManager::GetDailReward(int day, const DailyRewardData& prize) {
  DailyRewardDB* store = Store();
  if (!store) return;
  // The store records the claim before the redraw, which reads the local state to choose the
  // claimed look. The cell has already paid the prize by now.
  store->GetReward(day);
  if (day < static_cast<int>(dailyRewardPanels.size()))
    if (DailyRewardPanel* cell = dailyRewardPanels[static_cast<size_t>(day)].get())
      cell->UpdateDailyReward(day, store->localState(), prize);
}

bool DailyRewardManager::IsOpen() const {
  const platform::GameObject* popup = canvas.get();
  return popup && popup->activeSelf();
}

// Closing runs the chain on; the popup does not open again in this lobby.
void DailyRewardManager::OnClickedClosed() {
  if (closing_) return;
  // Stays set for good, so clicks during the closing animation neither start a second one nor run
  // the chain twice.
  closing_ = true;
  LobbySound::Click();
  // The manager may be gone when the animation ends, so the callback holds it weakly.
  PopupScale::Close(mainPanelRectTr.get(), [self = platform::Weak<DailyRewardManager>(this)] {
    DailyRewardManager* manager = self.get();
    if (!manager) return;
    if (platform::GameObject* popup = manager->canvas.get()) manager->app().Destroy(popup);
    if (auto cb = std::exchange(manager->closeCallback_, {})) cb();
  });
}

DailyRewardManager* DailyRewardManager::Build(platform::GameObject* parent) {
  using K = UiKit;
  auto* manager = K::Rect("dailyRewardMgr", parent, K::Box::Fill())->AddComponent<DailyRewardManager>();
  platform::GameObject* dim = K::Panel("dailyRewardCanvas", manager->gameObject(), UiPalette::kDim)->gameObject();
  platform::GameObject* window = K::Image("mainPanel", dim, {{880, 1100}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("title", window, {{800, 90}, {0, 480}}, {.size = 48, .color = UiPalette::kInkTitle},
          std::string(LanguageManager::TranslateLanguage("word_daily_reward")));
  manager->cellParent = K::Rect("dailyRewardPanels", window, K::Box::Fill());
  manager->canvas = dim;
  manager->mainPanelRectTr = window;
  K::Button("btnCloseDailyReward", window, {{90, 90}, {390, 500}}, UiPalette::kButtonClose)
      ->onClick.Add(manager, [manager] { manager->OnClickedClosed(); });
  return manager;
}

}  // namespace brisora
