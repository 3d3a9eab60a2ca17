/*
 * Runs the lobby's screen-wide behaviour: the opening sequence, the back key, popups, fades and
 * the achievement alarm. Start claims the back key and launches StartSequence, which after a delay
 * hands over to CheckOnGoingGame; there the lobby either leaves for an unfinished game or fades
 * into view. Edit clicks go to the TowerLobby first and are announced through events only when it
 * has a matching cell. The images and singletons used here can be absent, and the steps that need
 * them are then skipped.
 */
#include "tower/building/scene/S_LobbyUIController.h"

#include <algorithm>

#include "app/popup/BackKey.h"
#include "platform/anim/Tweens.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_SetName.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {

namespace {

namespace anim = platform::anim;

// Changes only the alpha and keeps the colour the scene gave the graphic. Null is accepted, so
// callers can pass a weak reference's get() directly.
void SetAlpha(platform::ui::Graphic* g, float a) {
  if (!g) return;
  platform::Color c = g->color();
  c.a = a;
  g->set_color(c);
}

void Open(std::string_view id) {
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(id);
}

TowerLobby* Lobby() { return platform::App::Current().FindObjectOfType<TowerLobby>(); }

}  // namespace

void S_LobbyUIController::Start() {
  L_Singletone<S_LobbyUIController>::Start();
  // A duplicate stops here, otherwise it would claim the back key and run the opening sequence a
  // second time.
  if (!IsRegisteredInstance()) return;
  BackKey::Of(app()).Claim(this, [this] { OnBackKey(); });
  // Needed only while the data is still loading: the opening sequence refreshes the alarm once by
  // itself, but that may happen before the achievements are there.
  if (M_DataManager* data = M_DataManager::Instance(); data && !data->isLoaded)
    data->onLoaded.Add(this, [this] { UpdatePossibleAchievementRewardAlarm(); });
  StartCoroutine(StartSequence());
}

void S_LobbyUIController::OnDestroy() { roomEditFadeCor_.Stop(); }

platform::Routine S_LobbyUIController::StartSequence() {
  ControlActiveRotateArrow(false);
  M_GameManager* game = M_GameManager::Instance();
  // The flag is used up here, so the lobby music is switched once per return from the puzzle.
  if (game && game->isBackFromPuzzle) {
    if (M_SoundManager* sound = M_SoundManager::Instance()) sound->ChangeBGM(BGM::Lobby, true);
    game->isBackFromPuzzle = false;
  }
  co_await platform::WaitForSeconds{kStartDelay};
  if (platform::ui::Image* flash = roomEditFadeImage.get()) flash->gameObject()->SetActive(false);
  // Hidden now so that CheckOnGoingGame can fade them in after the lobby has appeared.
  SetAlpha(assetBackImage.get(), 0);
  SetAlpha(topSettingButtonImage.get(), 0);
  ControlActiveTopAssetImage(false, 0);
  M_DataManager* data = M_DataManager::Instance();
  startChecked_ = true;
  // Started but not awaited, so the alarm below is updated without waiting for the fades and
  // pauses in there.
  StartCoroutine(CheckOnGoingGame(data && data->dbUser.onGoingOnceGameData.IsHaveOnGoingGame()));
  UpdatePossibleAchievementRewardAlarm();
}

platform::Routine S_LobbyUIController::CheckOnGoingGame(bool isExistOnGoingGame) {
  // Leaves before the fade image is lifted, so the lobby is not revealed on the way to the
  // unfinished game.
  if (isExistOnGoingGame) {
    if (moveScene) moveScene(kOnceGameScene);
    co_return;
  }
  ControlActiveFadeImage(false);
  if (platform::GameObject* tutorial = tutorialCanvas.get()) tutorial->SetActive(true);
  M_DataManager* data = M_DataManager::Instance();
  // CheckChangeUsername tests a second flag, so the name popup opens only when the progress says
  // Complete while the user's completed mark is not yet set.
  if (data && data->GetTutorialProgress() == TutorialProgress::Complete) CheckChangeUsername();
  // The top bar follows 0.3 s after the screen begins to clear, and the rating popup waits until
  // the bar has finished.
  co_await platform::WaitForSeconds{0.3f};
  ControlActiveTopAssetImage(true, kTopAssetSeconds);
  for (platform::ui::Image* image : {assetBackImage.get(), topSettingButtonImage.get()}) {
    if (!image) continue;
    anim::KillTweens(image);
    anim::TweenFade(*image, 1.0f, kTopAssetSeconds);
  }
  co_await platform::WaitForSeconds{kTopAssetSeconds};
  M_GameManager* game = M_GameManager::Instance();
  if (game && game->isTurnRateUs) {
    Open("RateUs");
    // Cleared after opening, so the rating popup appears once for each time the flag is set.
    game->isTurnRateUs = false;
  }
}

void S_LobbyUIController::OnBackKey() {
  // The checks run from strongest to weakest. A visible tutorial swallows the key, an open
  // duplicate-login notice cannot be dismissed with it, then the top popup closes, and only with
  // nothing left to close does the exit popup toggle.
  if (platform::GameObject* tutorial = tutorialCanvas.get(); tutorial && tutorial->activeInHierarchy()) return;
  S_PopUpController* popUps = S_PopUpController::Instance();
  if (!popUps || popUps->IsNowOpen("DuplicateLogin")) return;
  if (popUps->ClosePopUpLastLayer()) return;
  popUps->OnOffPopUp("Exit");
}

void S_LobbyUIController::ClickEditRoom(platform::Vector2 grid) {
  TowerLobby* lobby = Lobby();
  // The cell arrives as floats and is cut to whole numbers, x the side and y the floor. A cell
  // without a grid controller is ignored, and no event is sent for it.
  const int x = static_cast<int>(grid.x), y = static_cast<int>(grid.y);
  if (!lobby || !lobby->tower().GetGridController(x, y)) return;
  lobby->OpenRoom(x, y);
  onEditRoom.Invoke(grid);
}

void S_LobbyUIController::ClickEditWall(platform::Vector2 grid) {
  TowerLobby* lobby = Lobby();
  // The lobby may turn the cell down; listeners hear of the edit only once it has begun.
  // ClickModelRoom follows the same rule.
  if (!lobby || !lobby->EditWallAt(static_cast<int>(grid.x), static_cast<int>(grid.y))) return;
  onEditWall.Invoke(grid);
}

void S_LobbyUIController::ClickModelRoom(platform::Vector2 grid) {
  TowerLobby* lobby = Lobby();
  if (!lobby || !lobby->EditModelRoomAt(static_cast<int>(grid.x), static_cast<int>(grid.y))) return;
  onModelRoom.Invoke(grid);
}

void S_LobbyUIController::ClickMainGameStart() { Open("MainGameStart"); }
void S_LobbyUIController::ClickQuestGameStart() { Open("QuestStart"); }

void S_LobbyUIController::ClickBuyAsset() {
  if (S_PopUpController* popUps = S_PopUpController::Instance())
    popUps->OpenPopUp("Store", std::any(StoreFocusType::Asset));
}

void S_LobbyUIController::ControlActiveTopAssetImage(bool isActive, float duration) {
  if (topAssetImage) topAssetImage(isActive, duration);
}

void S_LobbyUIController::ControlActiveFadeImage(bool isActive, std::function<void()> callback) {
  platform::ui::Image* image = fadeImage.get();
  // Callers may put their next step in the callback, so it runs at once when there is nothing to
  // fade.
  if (!image) {
    if (callback) callback();
    return;
  }
  image->gameObject()->SetActive(true);
  anim::KillTweens(image);
  anim::TweenFade(*image, isActive ? 1.0f : 0.0f, kFadeSeconds)
      .OnComplete([weak = platform::Weak<platform::ui::Image>(image), isActive, callback = std::move(callback)] {
        // Hidden only after a fade out. The weak reference covers an image destroyed before the
        // tween ends.
        if (platform::ui::Image* i = weak.get(); i && !isActive) i->gameObject()->SetActive(false);
        if (callback) callback();
      });
}

// Changes the alpha without touching whether the object is active, so an image hidden by an
// earlier fade out stays hidden even with `isActive` true.
void S_LobbyUIController::ControlActiveFadeImageImmediate(bool isActive) {
  platform::ui::Image* image = fadeImage.get();
  if (!image) return;
  anim::KillTweens(image);
  SetAlpha(image, isActive ? 1.0f : 0.0f);
}

void S_LobbyUIController::TriggerRoomEditFadeImage() {
  // Stops a flash still in its 0.1 s hold, whose delayed fade would otherwise start in the middle
  // of the new one.
  roomEditFadeCor_.Stop();
  roomEditFadeCor_ = StartCoroutine(RoomEditFade());
}

platform::Routine S_LobbyUIController::RoomEditFade() {
  platform::ui::Image* image = roomEditFadeImage.get();
  if (!image) co_return;
  image->gameObject()->SetActive(true);
  anim::KillTweens(image);
  SetAlpha(image, 1);
  co_await platform::WaitForSeconds{0.1f};
  // Fetched again because the image may have gone during the wait. The whole flash takes 1.1 s:
  // 0.1 s opaque, then 1 s fading.
  if (platform::ui::Image* i = roomEditFadeImage.get()) anim::TweenFade(*i, 0.0f, 1.0f);
}

void S_LobbyUIController::ControlActiveRotateArrow(bool isActive) {
  for (platform::ui::Image* arrow : {rotateRightArrow.get(), rotateLeftArrow.get()}) {
    if (!arrow) continue;
    // Must be active before fading in; when fading out it stays active until the tween ends, so
    // the fade can be seen.
    if (isActive) arrow->gameObject()->SetActive(true);
    anim::KillTweens(arrow);
    auto tween = anim::TweenFade(*arrow, isActive ? 1.0f : 0.0f, 0.2f);
    if (!isActive)
      tween.OnComplete([weak = platform::Weak<platform::ui::Image>(arrow)] {
        if (platform::ui::Image* a = weak.get()) a->gameObject()->SetActive(false);
      });
  }
}

void S_LobbyUIController::SetWeatherIcon(std::shared_ptr<platform::render::Sprite> sprite) {
  platform::ui::Image* image = weatherIconImage.get();
  if (!image) return;
  // A null sprite hides the icon. The size is taken after the sprite is set, since it follows from
  // the sprite.
  image->gameObject()->SetActive(sprite != nullptr);
  image->set_sprite(std::move(sprite));
  image->SetNativeSize();
}

// True when something can be collected: first any achievement that has reached its aim, then the
// best-score steps. Without loaded data there is nothing to collect.
bool S_LobbyUIController::IsPossibleAchievementReward() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return false;
  const C_DBUser& user = data->dbUser;
  const auto& today = user.dailyAchievementData.dailyAchievementList;
  for (const auto& [kind, a] : data->achievementList()) {
    // Daily achievements count only if they are on today's list; a finished one from outside it
    // must not light the alarm.
    if (a.type == AchievementType::Daily && std::find(today.begin(), today.end(), kind) == today.end()) continue;
    // A negative reward amount rules an achievement out even when its progress has reached the
    // aim.
    if (a.NowRewardAmount() >= 0 && a.nowProcessValue >= a.NowAimProcessValue()) return true;
  }
  const auto& steps = data->catalog.achievementBestScoreList;
  // Once the last step's reward has been taken, no step can be open and the loop is not needed.
  if (steps.empty() || user.gainedRewardScore >= steps.rbegin()->second.targetScore) return false;
  // Relies on targets rising with the step number. With targets 100, 200, 300, a top score of 250
  // and 100 already rewarded, step 200 is reached and unpaid, so the result is true. With 200
  // rewarded, step 300 exceeds 250 and ends the search with false.
  for (const auto& [number, step] : steps) {
    if (step.targetScore > user.topScore) return false;
    if (step.targetScore > user.gainedRewardScore) return true;
  }
  return false;
}

void S_LobbyUIController::UpdatePossibleAchievementRewardAlarm() {
  if (platform::GameObject* alarm = possibleAchievementRewardAlarm.get()) alarm->SetActive(IsPossibleAchievementReward());
}

void S_LobbyUIController::PlayButtonClickSount() {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
}

void S_LobbyUIController::LastLoginChangeSuccessCallback() { Open("DuplicateLogin"); }

void S_LobbyUIController::CheckChangeUsername() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || data->dbUser.isCompletedTutorial) return;
  Open(UI_PopUp_SetName::kId);
}

void S_LobbyUIController::LinkAuth() {
  if (S_LoadingPanelController* panel = S_LoadingPanelController::Instance()) panel->ActiveLoadingPanel();
  // no account-link request exists here: the link fails at once, so the panel comes down
  EndLink(false);
}

// Takes the loading panel down in both cases, so LinkAuth cannot leave it covering the lobby.
void S_LobbyUIController::EndLink(bool linked) {
  if (S_LoadingPanelController* panel = S_LoadingPanelController::Instance()) panel->InactiveLoadingPanel();
  if (linked && moveScene) moveScene("LogIn");
  else platform::Log::Info("tower lobby: no account link in this build");
}

#ifdef BRISORA_DEVELOPER
void S_LobbyUIController::TestFreeHeart() {
  M_DataManager* data = M_DataManager::Instance();
  // At the maximum nothing is added and no update is posted.
  if (!data || data->dbUser.assetData.nowHeart >= VarList::maxHeartCount()) return;
  data->dbUser.assetData.UpdateAssetAmount(AssetType::Heart, 1, true, [] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Heart);
  });
}

void S_LobbyUIController::TestFreeKey() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  // Keys have no upper limit here, unlike hearts. The notification is posted from the update's
  // callback, so displays are told only when it reports back.
  data->dbUser.assetData.UpdateAssetAmount(AssetType::Key, 1, true, [] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Key);
  });
}
#endif

}  // namespace brisora
