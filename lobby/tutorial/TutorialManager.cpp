/*
 * Walks through the tutorial rows while the player moves between scenes. A scene event picks the
 * stage and, in the lobby, the row to resume at; NextDialog then shows the row and passes its key
 * to that stage, which may point at a button, wait for a tap on it or end the tutorial. The row
 * index, stage and current wait live in this one object, which is kept across scene loads and
 * removed at the end.
 */
#include "lobby/tutorial/TutorialManager.h"

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/custom/CustomManager.h"
#include "lobby/tutorial/LobbyEvents.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/anim/TargetTweens.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

namespace {

using K = UiKit;
using tutorial::DimType;
using tutorial::TutorialDialog;
using tutorial::TutorialDialogContainer;

void WriteFlag(bool value) {
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("hasTutorial", value);
}

// The record decides: a player whose flag went off has no tutorial to show.
bool Pending() {
  const User* user = User::Instance();
  return user && user->userData.hasTutorial;
}

void SetActive(platform::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

TutorialManager* TutorialManager::Instance() { return platform::App::CurrentSingleton<TutorialManager>(); }

void TutorialManager::Awake() {
  // The result is remembered because a second manager destroys itself, and its OnDestroy must not
  // release the first one's claim.
  isInstance_ = app().services().ClaimSingleton(this);
  if (!isInstance_) app().Destroy(gameObject());
}

void TutorialManager::OnDestroy() {
  ClearAdvance();
  dimFade_.Kill();
  if (!isInstance_) return;
  app().services().ReleaseSingleton(this);
  // Lifts the hold on automatic ads that a stage may have set, also when the tutorial is left
  // halfway.
  if (AdManager* ads = AdManager::Instance()) ads->StopAutoPlayAd(false);
}

TutorialManager* TutorialManager::Create() {
  auto* go = platform::GameObject::Create("TutorialManager");
  auto* t = go->AddComponent<TutorialManager>();
  t->Build();
  return t;
}

// Above every scene: the dim, the full-screen next button, the dialog box, the pointer, the skip
// (in the dialog box's lower right corner, clear of the screens' own controls).
void TutorialManager::Build() {
  platform::GameObject* canvas = K::Canvas("TutorialCanvas", gameObject(), 900);
  // Starts fully transparent, so the first SetDimType fades up from nothing.
  dim = K::Panel("tutorialDim", canvas, {0, 0, 0, 0});
  platform::ui::Button* next = K::Button("dialogButton", canvas, K::Box::Fill(), UiPalette::kClear);
  next->onClick.Add(this, [this] { NextDialog(); });
  dialogButton = next;
  platform::ui::Image* box = K::Picture("dialogBottomImage", canvas, K::Box::Pinned({0.5f, 0}, {1000, 240}, {0, 440}), UiPalette::kPanelPaper);
  dialogBottomImage = box;
  dialogTypeBottomText = K::Text("dialogTypeBottomText", box->gameObject(), K::Box::Fill({40, 30}), {.size = 40});
  touchEffect = K::Picture("touchEffect", canvas, {{140, 140}}, {1, 0.85f, 0.2f, 0.6f});
  platform::ui::Button* skip = K::Button("btnSkipTutorial", canvas, K::Box::Pinned({0.5f, 0}, {160, 60}, {395, 452}), UiPalette::kButtonLink,
                                         {.text = LanguageManager::TranslateLanguage("tutorial_skip"), .look = {.size = 32}});
  skip->onClick.Add(this, [this] { SkipTutorial(); });
  skipButton = skip;
  SetInGameMode();
  SetActive(box, false);
  SetActive(touchEffect.get(), false);
}

// The user's flag is set first because the scene hooks ask Pending before they show anything. With
// true, an existing manager is reused and armed again.
void TutorialManager::SaveTutorialState(bool hasTutorial) {
  if (User* user = User::Instance()) user->userData.hasTutorial = hasTutorial;
  TutorialManager* manager = Instance();
  if (!hasTutorial) {
    if (manager) manager->Remove();
    return;
  }
  if (!manager) manager = Create();
  manager->StartTutorial();
  WriteFlag(true);
}

// Only arms the tutorial; no row shows until the custom or lobby event arrives. Clearing the hooks
// first keeps a repeated call from subscribing twice, which would advance two rows per event.
void TutorialManager::StartTutorial() {
  hooks_.Clear();
  hooks_ += CustomManager::OnInitEvent().Subscribe(this, [this] { CustomTutorial(); });
  hooks_ += LobbyEvents::Instance().OnInitEvent.Subscribe(this, [this] { LoadLobby(); });
  app().DontDestroyOnLoad(gameObject());
}

void TutorialManager::Remove() {
  hooks_.Clear();
  ClearAdvance();
  app().Destroy(gameObject());
}

void TutorialManager::EndTutorial() {
  if (User* user = User::Instance()) user->userData.hasTutorial = false;
  WriteFlag(false);
  // After Remove no member is used; the end event belongs to the App, not to this object.
  Remove();
  LobbyEvents::Instance().OnEndTutorialEvent.Invoke();
}

void TutorialManager::SkipTutorial() {
  // Stored before the end, and EndTutorial drops the hooks before the lobby loads, so that lobby's
  // ready event starts no rows here.
  SetTutorialStep(kEndStep);
  EndTutorial();
  app().scenes().LoadScene("Lobby");
}

int TutorialManager::GetTutorialStep() { return LocalDataLoader::Instance().GetLocalIntigerData(kTutorialStepKey); }
void TutorialManager::SetTutorialStep(int step) { LocalDataLoader::Instance().SaveLocalData(kTutorialStepKey, step); }

// Null before the first row, while the index is still -1.
const TutorialDialog* TutorialManager::Row() const {
  const auto& rows = TutorialDialogContainer::TutorialDialogs();
  return index_ >= 0 && index_ < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(index_)] : nullptr;
}

void TutorialManager::Activate(Stage stage, bool dialogMode) {
  stage_ = stage;
  if (dialogMode) SetDialogMode();
}

void TutorialManager::CustomTutorial() {
  if (!Pending()) return Remove();
  Activate(Stage::CUSTOM, true);
  NextDialog();
}

// Continues from the current index without seeking: after the row that sends the player to the
// shop (6), the next is the shop's first (7).
void TutorialManager::ShopTutorial() {
  if (!Pending()) return Remove();
  Activate(Stage::SHOP, true);
  NextDialog();
}

// One row before the mark, because NextDialog steps forward first: mark 6 is row 12, so the index
// becomes 11.
void TutorialManager::ResumeAt(int mark) { index_ = TutorialDialogContainer::GetStartScene(mark) - 1; }

void TutorialManager::LoadLobby() {
  if (!Pending()) return Remove();
  int step = GetTutorialStep();
  // The shop stage runs only where the shop reports in; without it, the lobby carries on after it.
  if ((step == 3 && leftForShop) || step == 4 || step == 5) {
    step = 6;
    SetTutorialStep(step);
  }
  // A stored value outside 0 to 7 shows nothing.
  if (step < 0 || step > kEndStep) return;
  // Steps 0 to 2 resume at mark 2 and step 3 at mark 3, both in the quest stage. Here a larger
  // step can only be 6 or 7, since 4 and 5 were raised to 6 above; 7 resumes at the closing row,
  // which ends the tutorial at once.
  if (step <= 3) {
    ResumeAt(step <= 2 ? 2 : 3);
    Activate(Stage::QUEST, true);
  } else {
    ResumeAt(step);
    Activate(Stage::LOBBY_INFO, true);
  }
  NextDialog();
}

void TutorialManager::NextDialog() {
  const auto& rows = TutorialDialogContainer::TutorialDialogs();
  // Checked before anything changes, so a call past the end leaves the last row and its wait as
  // they are.
  if (index_ + 1 >= static_cast<int>(rows.size())) return;
  ++index_;
  // The old row's wait and pointer go before the stage runs, as the stage may set new ones for
  // this row.
  ClearAdvance();
  PointAt(nullptr);
  const TutorialDialog row = rows[static_cast<size_t>(index_)];
  SetDimType(row.dimType);
  ShowRow(row);
  // Comes last because a stage may undo what ShowRow just switched on, as SetInGameMode does with
  // the next button, or may remove the tutorial altogether.
  switch (stage_) {
    case Stage::CUSTOM: stages_.CheckCustom(*this, row.script); break;
    case Stage::QUEST: stages_.CheckQuest(*this, row.script); break;
    case Stage::SHOP: stages_.CheckShop(*this, row.script); break;
    case Stage::LOBBY_INFO: stages_.CheckLobbyInfo(*this, row.script); break;
    case Stage::NONE: break;
  }
}

void TutorialManager::ShowRow(const TutorialDialog& row) {
  SetActive(dialogBottomImage.get(), row.dialogType != tutorial::DialogType::NONE);
  SetActive(dialogButton.get(), row.isActiveNextButton);
  // A waiting row lets taps through to the scene.
  if (platform::ui::Image* d = dim.get()) d->set_raycastTarget(row.isActiveNextButton);
  if (platform::ui::Label* label = dialogTypeBottomText.get()) label->set_text(LanguageManager::TranslateLanguage(row.script));
}

// SIMPLE and GRADATION give the same dim here; only NONE fades it out.
void TutorialManager::SetDimType(DimType type) {
  platform::ui::Image* d = dim.get();
  if (!d) return;
  // A fade-out still running would otherwise hide the dim on completion, even if the new row needs
  // it.
  dimFade_.Kill();
  const bool on = type != DimType::NONE;
  if (on) d->gameObject()->SetActive(true);
  dimFade_ = platform::anim::TweenFade(*d, on ? kDimAlpha : 0.0f, kFadeSeconds).SetLink(gameObject());
  if (!on) dimFade_.OnComplete([d] { d->gameObject()->SetActive(false); });
}

void TutorialManager::SetDialogMode() {
  SetActive(dialogButton.get(), true);
  SetActive(dim.get(), true);
}

// Leaves the dialog box up, so a hint can stay readable while the player works in the scene;
// HideDialog takes the box away too.
void TutorialManager::SetInGameMode() {
  SetActive(dialogButton.get(), false);
  SetActive(dim.get(), false);
}

void TutorialManager::HideDialog() {
  SetInGameMode();
  SetActive(dialogBottomImage.get(), false);
  PointAt(nullptr);
}

// Holds one wait at a time: the earlier listener is dropped first, even when the new target is
// null. The listener is added beside the button's own handlers, so the tap still does its normal
// work.
void TutorialManager::AdvanceOn(platform::ui::Button* target, std::function<void()> instead) {
  ClearAdvance();
  if (!target) return;
  waitOn_ = target;
  waitId_ = target->onClick.Add(this, [this, instead = std::move(instead)] {
    if (instead) {
      ClearAdvance();
      instead();
    } else {
      NextDialog();
    }
  });
}

void TutorialManager::ClearAdvance() {
  // The button may have gone with its scene; then only the fields are reset.
  if (platform::ui::Button* b = waitOn_.get()) b->onClick.Remove(waitId_);
  waitOn_ = nullptr;
  waitId_ = 0;
}

void TutorialManager::PointAt(platform::GameObject* target) {
  pointedAt_ = target;
  platform::ui::Image* effect = touchEffect.get();
  if (!effect) return;
  effect->gameObject()->SetActive(target != nullptr);
  // Placed at once so the effect does not show at its old spot; LateUpdate keeps it on the target
  // afterwards.
  if (target) effect->transform().set_position(target->transform().position());
}

void TutorialManager::LateUpdate() {
  platform::GameObject* target = pointedAt_.get();
  platform::ui::Image* effect = touchEffect.get();
  if (target && effect) effect->transform().set_position(target->transform().position());
}

}  // namespace brisora
