/*
 * Drives a visit to another player's tower from request to return, as a chain of callbacks and
 * coroutines. LoadOtherTower asks the source, LoadOthersTowerData checks the reply, and
 * LoadOtherTowerScene swaps the lobby for the view; BackToLobby and UnloadOtherTowerScene undo the
 * swap. Three flags guard the chain: `busy_` from the request until the end or a refusal, `shown_`
 * while the view is up, and `closing_` while it is being left. The record comes from another
 * player, so it is checked completely before a tower is built from it.
 */
#include <cmath>
#include <cstdint>
#include <vector>
#include "tower/building/other/S_OtherTowerController.h"

#include "app/base/LanguageManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "tower/building/other/OtherTowerSceneBuilder.h"
#include "tower/building/other/S_OtherTowerUIController.h"
#include "tower/building/structure/TowerRecordCheck.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/TowerJson.h"

namespace brisora {

namespace {

// The numbers the tower's readers turn into whole numbers, bounded so that they can: a room's cell
// and walls whole, a piece's coordinates and facing within a room's reach.
std::string Unreadable(const TowerJson::Json& rooms) {
  // Bounds magnitudes before the values are turned into whole numbers: 1e6 itself passes, 1000001
  // is refused. An empty result means that nothing bad was found.
  constexpr double kReach = 1e6;
  if (!rooms.is_object()) return {};
  for (const auto& [key, room] : rooms.items()) {
    for (const char* field : {"gridX", "gridY", "wallType"}) {
      const TowerJson::Json& v = TowerJson::Member(room, field);
      // An absent field passes; only a value that is present and is no number, or is too large,
      // refuses the record.
      if (!v.is_null() && (!v.is_number() || std::fabs(v.get<double>()) > kReach)) return "room " + key + " has a bad " + field;
    }
    const TowerJson::Json& items = TowerJson::Member(room, "itemInfo");
    // Rooms without a list of pieces are skipped, not refused, and so are pieces without a
    // coordinate list below.
    if (!items.is_array()) continue;
    for (const TowerJson::Json& item : items) {
      const TowerJson::Json& id = TowerJson::Member(item, "item_id");
      if (!id.is_null() && (!id.is_number() || std::fabs(id.get<double>()) > kReach)) return "a piece of room " + key + " has a bad id";
      const TowerJson::Json& at = TowerJson::Member(item, "coordinates");
      if (!at.is_array()) continue;
      for (const TowerJson::Json& c : at)
        if (!c.is_number() || !std::isfinite(c.get<double>()) || std::fabs(c.get<double>()) > kReach)
          return "a piece of room " + key + " lies out of reach";
    }
  }
  return {};
}

}  // namespace

void S_OtherTowerController::Awake() {
  auto& scenes = app().scenes();
  // The name is registered once per App, so a lobby built again later finds it taken and leaves
  // the existing builder in place.
  if (!scenes.Has(kScene)) scenes.Register(kScene, [](platform::Scene&) { OtherTowerSceneBuilder::Build(); });
}

std::string S_OtherTowerController::ReadRecord(std::string_view rawJson, TowerData& out) {
  const TowerJson::Json doc = TowerJson::Parse(rawJson);
  if (!doc.is_object()) return "not a tower record";
  TowerData tower;
  // Drops whatever floors a default tower has, so a record of {} goes to the check below with no
  // floors at all.
  tower.floorInfo.clear();
  if (!doc.empty()) {
    // floor numbers exactly 0..n-1, each once (the reader would give a fresh tower otherwise)
    std::vector<bool> seen(doc.size(), false);
    // With three floors `seen` has three slots: numbers 0, 1, 3 fail because 3 is out of range,
    // and 0, 1, 1 fail on the repeat. Three different numbers within 0..2 must cover them all, so
    // no separate test for gaps is needed.
    for (const auto& [key, floor] : doc.items()) {
      if (!floor.is_object()) return "floor \"" + key + "\" is not a floor";
      const TowerJson::Json& number = TowerJson::Member(floor, "floorNumber");
      if (!number.is_number_integer()) return "floor \"" + key + "\" has no whole floor number";
      const int64_t n = number.get<int64_t>();
      if (n < 0 || n >= static_cast<int64_t>(seen.size()) || seen[n]) return "floor numbers other than 0..n-1";
      seen[n] = true;
      // Has to run before the conversion to TowerData below, which relies on these numbers being
      // within bounds.
      if (std::string why = Unreadable(TowerJson::Member(floor, "roomInfo")); !why.empty()) return why + " in floor " + key;
    }
    tower = TowerData(doc);
  }
  if (std::string why = TowerRecordCheck::Refusal(tower); !why.empty()) return why;
  // `out` is written only after every check has passed, so a refused record leaves the caller's
  // data as it was. The writer is cleared so that the result carries none.
  out = std::move(tower);
  out.writer = nullptr;
  return {};
}

void S_OtherTowerController::LoadOtherTower(const std::string& uid, const std::string& name) {
  if (busy_) return;
  // Set before the read starts, because a source may call back at once. Each way out of the chain
  // has to clear it again, or later requests would be ignored.
  busy_ = true;
  userName = name;
  // Created on the first visit and kept for later ones; a source set beforehand is used instead.
  if (!source) source = BackendOtherTowerSource::ForSignedInPlayer();
  if (!source) return Refuse(kMissingKey);
  // The reply can arrive after the lobby is gone, so the callback must not hold a bare `this`.
  const platform::Weak<S_OtherTowerController> self(this);
  source->Read(uid, [self](OtherTowerSnapshot snapshot) {
    if (S_OtherTowerController* c = self.get()) c->LoadOthersTowerData(snapshot);
  });
}

void S_OtherTowerController::LoadOthersTowerData(const OtherTowerSnapshot& snapshot) {
  // A failed read and a record that does not exist both end here, with the same notice.
  if (!snapshot.exists) return Refuse(kMissingKey);
  TowerData record;
  if (const std::string why = ReadRecord(snapshot.rawJson, record); !why.empty()) {
    platform::Log::Warning("tower: another player's tower refused: " + why);
    return Refuse(kRefusedKey);
  }
  // The record is moved into the coroutine, which outlives this call and its local variables.
  StartCoroutine(LoadOtherTowerScene(std::move(record)));
}

void S_OtherTowerController::Refuse(const char* key) {
  busy_ = false;
  if (S_LoadingPanelController* loading = S_LoadingPanelController::Instance()) loading->InactiveLoadingPanel();
  if (S_PopUpController* popUps = S_PopUpController::Instance())
    popUps->OpenPopUp("SimpleNotice", UI_PopUp::SendData(LanguageManager::TranslateLanguage(key)));
}

// Without an image `done` is not run, so nothing essential may depend on it. Earlier tweens are
// killed first, so that a fade in and a fade out do not pull at the same alpha.
void S_OtherTowerController::FadeLobby(bool isActive, std::function<void()> done) {
  platform::ui::Image* image = fadeImage.get();
  if (!image) return;
  image->gameObject()->SetActive(true);
  platform::anim::KillTweens(image);
  platform::anim::Tween tween = platform::anim::TweenFade(*image, isActive ? 1.0f : 0.0f, kFadeSeconds);
  if (done) tween.OnComplete(std::move(done));
}

platform::Routine S_OtherTowerController::LoadOtherTowerScene(TowerData record) {
  const auto load = app().scenes().LoadSceneAsync(kScene, platform::LoadSceneMode::Additive);
  co_await load;
  if (S_LoadingPanelController* loading = S_LoadingPanelController::Instance()) loading->InactiveLoadingPanel();
  FadeLobby(true, {});
  // Lasts exactly as long as the fade just started, so the lobby is black before its objects
  // vanish and the tower is built.
  co_await platform::WaitForSeconds(kFadeSeconds);
  auto* view = app().FindObjectOfType<S_OtherTowerUIController>();
  TowerLobby* tower = view ? view->tower.get() : nullptr;
  if (!tower) {
    platform::Log::Warning("tower: the other tower's view was not built");
    busy_ = false;
    FadeLobby(false, {});
    co_return;
  }
  // Set ahead of InitReadOnly, which builds the rooms that use it.
  tower->roomMaterial = roomMaterial;
  tower->InitReadOnly(record, view->view.get());
  // Only objects active at this moment are noted. One that was already off stays out of the list
  // and is not switched on by the return.
  hidden_.clear();
  for (const auto& weak : controlActiveObjects)
    if (platform::GameObject* go = weak.get(); go && go->activeSelf()) {
      go->SetActive(false);
      hidden_.push_back(weak);
    }
  view->SetUserNameText(userName);
  // Until this point BackToLobby does nothing, so the view cannot be closed while it is only half
  // set up.
  shown_ = true;
  if (onShown) onShown();
}

void S_OtherTowerController::BackToLobby() {
  // A second press during the fade is ignored, so the scene is unloaded once.
  if (!shown_ || closing_) return;
  closing_ = true;
  const platform::Weak<S_OtherTowerController> self(this);
  // The coroutine runs on this controller, which belongs to the lobby; one started on the view
  // would lose its owner in the unload.
  const auto unload = [self] {
    if (S_OtherTowerController* c = self.get()) c->StartCoroutine(c->UnloadOtherTowerScene());
  };
  if (auto* view = app().FindObjectOfType<S_OtherTowerUIController>()) view->ControlActiveFadeImage(true, unload);
  else unload();
}

platform::Routine S_OtherTowerController::UnloadOtherTowerScene() {
  const auto unload = app().scenes().UnloadSceneAsync(kScene);
  if (unload) co_await unload;
  // The lobby's fade image is still opaque from the way in, so the objects come back behind black
  // and the fade below reveals them.
  for (const auto& weak : hidden_)
    if (platform::GameObject* go = weak.get()) go->SetActive(true);
  hidden_.clear();
  const platform::Weak<platform::ui::Image> image = fadeImage;
  FadeLobby(false, [image] {
    if (platform::ui::Image* i = image.get()) i->gameObject()->SetActive(false);
  });
  // Cleared without waiting for the fade, so a new visit can start while the lobby is still
  // brightening; FadeLobby then kills the running tween.
  shown_ = closing_ = busy_ = false;
  if (onBack) onBack();
}

}  // namespace brisora
