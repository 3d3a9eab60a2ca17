#pragma once
// The lobby's root: starts its sub-managers in a fixed order, renders the slot portraits behind a
// black fade, fades in (raising the lobby-ready event) and then, outside the first-run tutorial,
// opens the entry popups one after another: compensation (beside the daily reward), daily reward,
// new items, welcome package, recommended package.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class BeginnerPackageManager;
class BugRewardManager;
class CharacterSlotList;
class DailyRewardManager;
class HeartPassManager;
class LobbyBottomBar;
class LobbyHeartPanel;
class LobbySettingManager;
class NewVersionItemPopup;
class ProfileEditManager;
class RecommendPackageManager;
class ReviewManager;
class SIdeMenuManager;

class LobbyManager : public platform::Behaviour<LobbyManager> {
 public:
  LobbyManager() = default;
  LobbyManager(const LobbyManager&) = delete;  // holds subscriptions
  static constexpr float kFadeSeconds = 0.45f;

  static LobbyManager* Instance();

  platform::Weak<CharacterSlotList> characterSlotList;  // scene
  platform::Weak<LobbyBottomBar> lobbyBottomBar;         // scene
  platform::Weak<NewVersionItemPopup> newItemPopup;      // scene
  platform::Weak<platform::ui::Image> fadeImage;         // scene
  platform::Weak<LobbyHeartPanel> lobbyHeartPanel;       // scene

  // Found among the children in Awake.
  platform::Weak<LobbySettingManager> lobbySettingMgr;
  platform::Weak<ProfileEditManager> profileEditMgr;
  platform::Weak<SIdeMenuManager> sideMenuMgr;
  platform::Weak<ReviewManager> reviewMgr;
  platform::Weak<BugRewardManager> bugRewardMgr;
  platform::Weak<DailyRewardManager> dailyRewardMgr;
  platform::Weak<BeginnerPackageManager> beginnerPackageMgr;
  platform::Weak<RecommendPackageManager> recommendPackageMgr;
  platform::Weak<HeartPassManager> heartPassMgr;

  LobbyBottomBar* BottomBar() const { return lobbyBottomBar.get(); }
  // The fade-in has ended (the entry chain, outside the tutorial, has started).
  bool fadedIn() const { return fadedIn_; }

  void OpenPopup();
  void EndTutorial() { OpenPopup(); }
  void OnChangeSelectSlot(int index);
  void OnAddSlot() {}
  void OnChangeData();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FindManagers();
  void InitManagers();
  platform::Routine InitLobbyMgrRoutine();
  void OpenNewItems();
  void OpenPackages();

  bool isInstance_ = false;
  bool fadedIn_ = false;
  platform::SubscriptionSet subscriptions_;
};

}  // namespace brisora
