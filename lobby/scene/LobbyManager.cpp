/*
 * Starts the lobby scene and ties its managers together. Awake claims the singleton and finds the
 * managers, Start initialises them, and a coroutine then waits for the character slots, subscribes
 * to their changes and fades the scene in. After the fade the popups open as a chain in which each
 * one gets the next as a callback. Slot and data changes are passed on to the panels that show
 * them.
 */
#include "lobby/scene/LobbyManager.h"

#include "app/ads/AdManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/offers/BeginnerPackageManager.h"
#include "lobby/offers/NewVersionItemPopup.h"
#include "lobby/offers/RecommendPackageManager.h"
#include "lobby/profile/ProfileEditManager.h"
#include "lobby/rewards/BugRewardManager.h"
#include "lobby/rewards/DailyRewardManager.h"
#include "lobby/rewards/HeartPassManager.h"
#include "lobby/rewards/ReviewManager.h"
#include "lobby/scene/LobbySettingManager.h"
#include "lobby/scene/SIdeMenuManager.h"
#include "lobby/slots/CharacterSlotList.h"
#include "lobby/slots/LobbyHeartPanel.h"
#include "lobby/tutorial/LobbyEvents.h"
#include "online/player/User.h"
#include "platform/anim/TargetTweens.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace brisora {

namespace {
// Stores whatever the search under root returns; users of the weak pointer test it before use, so
// a manager may be absent.
template <class T>
void Find(platform::GameObject* root, platform::Weak<T>& into) {
  into = root->GetComponentInChildren<T>(true);
}
}  // namespace

LobbyManager* LobbyManager::Instance() { return platform::App::CurrentSingleton<LobbyManager>(); }

void LobbyManager::Awake() {
  // Remembers whether this object won the claim, so that OnDestroy releases the singleton only if
  // it is its own.
  isInstance_ = app().services().ClaimSingleton(this);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::LobbyBGM, SoundType::BGM);
  User* user = User::Instance();
  if (user) user->curScene = Scene::LOBBY;
  // Without a user the banner is left as it was, because isNoAds cannot be read.
  if (AdManager* ads = AdManager::Instance(); ads && user) ads->SetActiveBannder(!user->userData.isNoAds);
  FindManagers();
}

// The managers are initialised first because the coroutine uses them: InitReviewMgr, for one,
// would otherwise hide a prompt that CountLobby had just opened.
void LobbyManager::Start() {
  InitManagers();
  StartCoroutine(InitLobbyMgrRoutine());
}

void LobbyManager::FindManagers() {
  platform::GameObject* root = gameObject();
  Find(root, lobbySettingMgr);
  Find(root, profileEditMgr);
  Find(root, sideMenuMgr);
  Find(root, reviewMgr);
  Find(root, bugRewardMgr);
  Find(root, dailyRewardMgr);
  Find(root, beginnerPackageMgr);
  Find(root, recommendPackageMgr);
  Find(root, heartPassMgr);
}

void LobbyManager::InitManagers() {
  if (auto* m = lobbySettingMgr.get()) m->InitLobbySettingMgr();
  if (auto* m = profileEditMgr.get()) m->InitProfileEditMgr();
  if (auto* m = reviewMgr.get()) m->InitReviewMgr();
  if (auto* m = dailyRewardMgr.get()) m->InitDailyRewardMgr();
  if (auto* m = newItemPopup.get()) m->InitNewItemPopup();
  if (auto* m = beginnerPackageMgr.get()) m->InitBeginnerPackage();
  if (auto* m = recommendPackageMgr.get()) m->InitRecommendPackage();
  if (auto* m = heartPassMgr.get()) m->InitMgr();
  if (auto* m = bugRewardMgr.get()) m->InitBugReward();
  if (auto* m = lobbyHeartPanel.get()) m->InitPanel();
}

platform::Routine LobbyManager::InitLobbyMgrRoutine() {
  platform::Log::Info("LobbyManager InitLobbyMgrRoutine");
  platform::ui::Image* fade = fadeImage.get();
  // Covers the scene in black while the slots load.
  if (fade) {
    fade->gameObject()->SetActive(true);
    fade->set_color(platform::Color::Black());
  }
  if (CharacterSlotList* list = characterSlotList.get()) list->Init();
  User* user = User::Instance();
  // Read once, before the wait. The fade's completion reads hasTutorial again, so a tutorial that
  // ends in the meantime no longer holds the popups back there.
  const bool inTutorial = user && user->userData.hasTutorial;
  if (inTutorial) subscriptions_ += LobbyEvents::Instance().OnEndTutorialEvent.Subscribe(this, [this] { EndTutorial(); });
  if (ReviewManager* review = reviewMgr.get()) review->CountLobby();
  // Init was called on the list above; with no list there is nothing to wait for.
  co_await platform::WaitUntil{[this] {
    const CharacterSlotList* list = characterSlotList.get();
    return !list || list->IsInit();
  }};
  if (CharacterSlots* slots = user ? user->characterSlots : nullptr) {
    // Subscribed only after the wait, so these handlers do not run for changes made while the list
    // is initialising. OnDestroy clears them all.
    subscriptions_ += slots->OnChangeSelectSlot.Subscribe(this, [this](int i) { OnChangeSelectSlot(i); });
    subscriptions_ += slots->OnAddSlot.Subscribe(this, [this] { OnAddSlot(); });
    subscriptions_ += slots->OnChangeData.Subscribe(this, [this] { OnChangeData(); });
  }
  if (fade) {
    platform::Weak<platform::GameObject> fadeObject(fade->gameObject());
    // The callback uses this directly, so the tween is linked to the lobby's object. The fade
    // image is held weakly, as it may go separately.
    platform::anim::TweenColor(*fade, platform::Color::Clear(), kFadeSeconds).SetLink(gameObject()).OnComplete([this, fadeObject] {
      const User* u = User::Instance();
      if (u && !u->userData.hasTutorial) OpenPopup();
      if (platform::GameObject* go = fadeObject.get()) go->SetActive(false);
      fadedIn_ = true;
    });
  } else {
    fadedIn_ = true;
    if (!inTutorial) OpenPopup();
  }
  // Fired when the fade starts, not when it ends, so listeners such as the bottom bar animate
  // while the scene appears.
  LobbyEvents::Instance().OnInitEvent.Invoke();
}

// Compensation beside the daily reward, then new items, then one package offer.
void LobbyManager::OpenPopup() {
  // Not part of the chain: it opens without a callback, and the daily reward does not wait for it.
  if (BugRewardManager* bug = bugRewardMgr.get()) bug->OpenBugReward();
  platform::Weak<LobbyManager> self(this);
  // Held weakly, because the popup may call back after the lobby is destroyed.
  auto next = [self] {
    if (LobbyManager* m = self.get()) m->OpenNewItems();
  };
  // With no daily reward manager the next step runs at once, so a missing link does not stop the
  // chain. OpenNewItems and OpenPackages do the same.
  if (DailyRewardManager* daily = dailyRewardMgr.get()) daily->OpenDailyReward(next);
  else next();
}

void LobbyManager::OpenNewItems() {
  platform::Weak<LobbyManager> self(this);
  auto next = [self] {
    if (LobbyManager* m = self.get()) m->OpenPackages();
  };
  if (NewVersionItemPopup* popup = newItemPopup.get()) popup->OpenNewItemPopup(next);
  else next();
}

// Ends the chain with at most one offer: the recommended package opens only when the beginner
// package reports false, or when its manager is missing.
void LobbyManager::OpenPackages() {
  platform::Weak<RecommendPackageManager> recommend(recommendPackageMgr);
  auto recommendation = [recommend](bool welcomed) {
    RecommendPackageManager* r = recommend.get();
    if (!welcomed && r) r->OpenRecommendPackage([] {});
  };
  if (BeginnerPackageManager* welcome = beginnerPackageMgr.get()) welcome->OpenBeginnerPackage(recommendation);
  else recommendation(false);
}

// Refreshes the heart panel and tells the setting manager which slot is now selected.
void LobbyManager::OnChangeSelectSlot(int index) {
  if (LobbyHeartPanel* panel = lobbyHeartPanel.get()) panel->UpdateHeartPanel();
  if (LobbySettingManager* setting = lobbySettingMgr.get()) setting->OnChangeSelectSlot(index);
}

void LobbyManager::OnChangeData() {
  if (LobbySettingManager* setting = lobbySettingMgr.get()) setting->OnChangeData();
  if (ProfileEditManager* edit = profileEditMgr.get()) edit->OnChangeData();
}

// Subscriptions are dropped first, so no slot or tutorial event reaches a lobby that is going
// away.
void LobbyManager::OnDestroy() {
  subscriptions_.Clear();
  if (isInstance_) app().services().ReleaseSingleton(this);
}

}  // namespace brisora
