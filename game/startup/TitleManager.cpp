/*
 * Drives the title from consent to the first scene. Start sets up the screen and hands CheckGDPR a
 * continuation that reaches StartTitle, which runs two coroutines side by side: one watches the
 * network, the other waits for sign-in, backend data and nickname. They share the waitInit handle,
 * through which the watch stops and restarts the other after an outage. When the wait is through,
 * the progress panel's callback reaches OnLoadingDone, which starts the scene choice once.
 */
#include "game/startup/TitleManager.h"

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/consent/GDPRPolicyManager.h"
#include "game/startup/AppUpdateManager.h"
#include "game/startup/SceneMover.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "records/online/LocalDataLoader.h"
#include "online/auth/LoginManager.h"
#include "online/stores/NickDB.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {

// Stored as the player's special offer id when the tutorial branch of ProcessLoadScene is taken.
constexpr int kTutorialSpecialOffer = 800001;

bool Reachable() { return platform::device::Device::Instance().internetReachable(); }

void Progress(const char* key, int percent) {
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::LOAING_PROGRESS,
                                                 LanguageManager::TranslateLanguage(key), percent);
}

void Play(SoundName name, SoundType type) {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(name, type);
}

// Null when a link in the chain is missing. The waits call this on each poll instead of keeping a
// pointer across frames.
NickDB* Nick() {
  BackendManager* b = BackendManager::Instance();
  BackendDatabaseManager* db = b ? b->databaseMgr.get() : nullptr;
  return db ? db->nickDB.get() : nullptr;
}

}  // namespace

TitleManager* TitleManager::Instance() {
  return platform::App::CurrentSingleton<TitleManager>();
}

void TitleManager::Awake() { app().services().ClaimSingleton(this); }

void TitleManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void TitleManager::Start() {
  SetTitleInfo();
  CheckGDPR([this](bool isCall) { NextGDPR(isCall); });
}

void TitleManager::SetTitleInfo() {
  // The saved flag is cleared on each start of the title, not just on the first.
  LocalDataLoader::Instance().SaveLocalData(LocalDataLoader::opendDailyReward, false);
  const bool korean = LanguageManager::Language() == LanguageType::korean;
  if (platform::ui::Image* logo = imglogo.get()) logo->set_sprite(logoSprites[korean ? 1 : 0]);
  Play(SoundName::LobbyBGM, SoundType::BGM);
  if (User* u = User::Instance()) u->curScene = Scene::TITLE;
}

// A forced policy takes precedence over the EU check. When neither applies, `nextAction` runs at
// once with true, inside this call; otherwise it is handed to the policy manager. Only one branch
// runs, so it is moved from at most once.
void TitleManager::CheckGDPR(std::function<void(bool)> nextAction) {
  GDPRPolicyManager& gdpr = GDPRPolicyManager::Instance();
  if (gdpr.ForceGDPROpen()) gdpr.ForceGDPRPolicy(std::move(nextAction));
  else if (gdpr.CheckIsEUMember()) gdpr.StartGDPRPolicy(std::move(nextAction));
  else nextAction(true);
}

void TitleManager::StartTitle() {
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
  StartCoroutine(ProcessCheckNetwork());
  // The handle is kept because ProcessCheckNetwork has to stop this routine after an outage.
  waitInit = StartCoroutine(ProcessWaitInitCallback());
}

// Checks the connection once a frame and has no exit of its own. After an outage it waits for the
// connection to return, closes the warning if it is still open, and restarts the sign-in and
// loading wait from the beginning.
platform::Routine TitleManager::ProcessCheckNetwork() {
  while (true) {
    if (Reachable()) {
      co_await platform::NextFrame{};
      continue;
    }
    PopUpManager::ShowPopUp(PopUpType::NON_NETWORK_WORNING, LanguageManager::TranslateLanguage("popup_nop_network_title"),
                            LanguageManager::TranslateLanguage("popup_nop_network_contents"));
    co_await platform::WaitUntil([] { return Reachable(); });
    if (PopUpManager::CheckActivePopUp(PopUpType::NON_NETWORK_WORNING))
      PopUpManager::ClosePopUp(PopUpType::NON_NETWORK_WORNING);
    // The old wait is stopped before a new one starts; otherwise two could run side by side and
    // each create a nickname or finish the loading.
    waitInit.Stop();
    if (BackendManager* b = BackendManager::Instance()) b->StopRoutine();
    waitInit = StartCoroutine(ProcessWaitInitCallback());
    // The road starts again; a player not signed in yet needs the sign-in buttons uncovered.
    if (LoginManager* login = loginMgr.get(); login && !login->isLogined)
      DataProcessingPanelManager::ActiveProcessPanel(false);
    else
      Progress("message_check_log_in", 0);
  }
}

// Runs the loading in a fixed order: sign-in, backend data, user id for the rooms, nickname, then
// the end of the progress panel. It may start more than once, so finished parts are tested first:
// a backend with initBackend set is not loaded again, and a nickname is created only when
// CheckUserNick fails.
platform::Routine TitleManager::ProcessWaitInitCallback() {
  LoginManager* login = loginMgr.get();
  // The wait also ends if loginMgr goes away, so a destroyed login manager cannot hold the title
  // here forever.
  if (login && !login->TryToLoginState())
    co_await platform::WaitUntil([this] { return !loginMgr || loginMgr->isLogined; });
  Progress("message_check_log_in", 30);
  BackendManager* backend = BackendManager::Instance();
  if (!backend) co_return;
  if (!backend->initBackend) backend->LoadBackendData();
  co_await platform::WaitUntil([] {
    BackendManager* b = BackendManager::Instance();
    return b && b->initBackend;
  });
  Progress("word_joining_server", 100);
  User* user = User::Instance();
  // The user id is read only after initBackend is set.
  if (user) RoomNetworkManager::Instance().SetPlayerUserId(user->userData.userId);
  if (NickDB* nick = Nick(); nick && !nick->CheckUserNick()) nick->CreateNewNick();
  // A missing NickDB counts as ready, so the loading does not hang on it.
  co_await platform::WaitUntil([] {
    NickDB* n = Nick();
    return !n || n->CheckLoadedData();
  });
  // The callback can run after this object is gone, so it holds a weak reference and checks it.
  platform::Weak<TitleManager> self(this);
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::LOAING_PROGRESS, [self] {
    if (TitleManager* t = self.get()) t->OnLoadingDone();
  });
}

void TitleManager::OnLoadingDone() {
  // A restarted wait can bring the callback here again; the flag keeps the analytics event, the
  // sound and the scene load to one run.
  if (loadSceneStarted_) return;
  loadSceneStarted_ = true;
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog("touch_start_game");
  StartCoroutine(ProcessLoadScene());
  Play(SoundName::Lobby_QuestSuccessPop, SoundType::EFFECT);
}

platform::Routine TitleManager::ProcessLoadScene() {
  co_await platform::NextFrame{};
  DataProcessingPanelManager::ActiveProcessPanel(false);
  QuestManager::Instance().Init();
  QuestManager::CallQuestEvent(QuestGoalType::DAILY_JOIN, 1);
  User* user = User::Instance();
  if (user && user->userData.hasTutorial) {
    user->userData.userShopData.specialOfferId = kTutorialSpecialOffer;
    const int step = TutorialManager::GetTutorialStep();
    // Step 0 opens "Custom", steps 4 and 5 open "Shop", and other steps, such as 2, open "Lobby".
    // This branch loads the scene directly, so SceneMover's scene report is not made for it.
    const char* scene = step == 0 ? "Custom" : (step == 4 || step == 5) ? "Shop" : "Lobby";
    app().scenes().LoadScene(scene);
  } else {
    SceneMover::MoveScene_S("Lobby");
  }
}

}  // namespace brisora
