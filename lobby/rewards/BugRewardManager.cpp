/*
 * Pays a compensation once for each reward version. OpenBugReward shows the panel only while Due
 * holds; its button runs OnClickedReward, which hides the panel and calls GetReward to repair the
 * inventory, add the crystals and record the version paid. That recorded version turns Due false
 * until a higher one arrives.
 */
#include "lobby/rewards/BugRewardManager.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/LobbySound.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "online/stores/CommonDB.h"
#include "online/stores/UserDB.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
const BugRewardInfo* Info() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  CommonDB* common = db ? db->commonDB.get() : nullptr;
  return common ? &common->bugRewardInfo : nullptr;
}
// A player paid for version 1 is due when the record says 2, and no longer once 2 is stored.
// Missing data or an inactive record means not due.
bool Due() {
  const BugRewardInfo* info = Info();
  const User* user = User::Instance();
  return info && user && info->active && user->userData.bugReward < info->v;
}
}  // namespace

void BugRewardManager::InitBugReward() {
  if (platform::GameObject* panel = bugRewardPanel.get()) panel->SetActive(false);
}

void BugRewardManager::OpenBugReward() {
  if (platform::GameObject* panel = bugRewardPanel.get(); panel && Due()) panel->SetActive(true);
}

bool BugRewardManager::IsOpen() const {
  const platform::GameObject* panel = bugRewardPanel.get();
  return panel && panel->activeSelf();
}

void BugRewardManager::OnClickedReward() {
  if (!IsOpen()) return;
  LobbySound::PopUp();
  // Hidden before paying, so a further click stops at the IsOpen check.
  bugRewardPanel->SetActive(false);
  GetReward();
}

void BugRewardManager::GetReward() {
  User* user = User::Instance();
  const BugRewardInfo* info = Info();
  // Checked again because the record may have changed since the panel opened, and because this
  // method can be called without the panel.
  if (!Due() || !user || !info) return;
  // Without an inventory the repair is skipped, but the crystals are still added.
  if (user->itemInventory) reward113.GetReward(*user->itemInventory, user->userData.clearHeartPass);
  user->AddCrystal(kCrystals);
  // Set in memory first, so Due turns false even when there is no store to save to.
  user->userData.bugReward = info->v;
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("bugReward", user->userData.bugReward);
}

BugRewardManager* BugRewardManager::Build(platform::GameObject* parent) {
  using K = UiKit;
  using T = LanguageManager;
  auto* manager = K::Rect("bugRewardMgr", parent, K::Box::Fill())->AddComponent<BugRewardManager>();
  platform::GameObject* dim = K::Panel("bugRewardPanel", manager->gameObject(), UiPalette::kDim)->gameObject();
  platform::GameObject* window = K::Image("bugRewardWindow", dim, {{820, 560}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("contents", window, {{740, 260}, {0, 80}}, {.size = 38, .color = UiPalette::kInkBody},
          std::string(T::TranslateLanguage("popup_bug_reward_contents")));
  K::Button("btnBugReward", window, {{420, 120}, {0, -180}}, UiPalette::kButtonConfirm,
            {.text = std::to_string(kCrystals)})
      ->onClick.Add(manager, [manager] { manager->OnClickedReward(); });
  manager->bugRewardPanel = dim;
  return manager;
}

}  // namespace brisora
