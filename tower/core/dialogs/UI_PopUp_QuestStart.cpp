/*
 * Runs the quest's start from key check to scene change. OpenPopUp and ResetShow put the dialog in
 * its resting state; an accepted press sets isStarted and starts KeyShow, which counts down on
 * screen only and launches an EnterKey for each flying picture. The record is charged at the very
 * end, in TakeKeysAndStart, whose failure path goes back through ResetShow. The pictures are
 * pooled, and their active flag says which are in use.
 */
#include "tower/core/dialogs/UI_PopUp_QuestStart.h"

#include <algorithm>
#include <string>

#include "app/base/LanguageManager.h"
#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/AssetBarInput.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_ControlScaleOnClick.h"
#include "tower/core/widgets/UI_PopUpReveal.h"

namespace brisora {

namespace {

namespace anim = platform::anim;
using K = UiKit;
using Kit = TowerPopUpKit;
using platform::Weak;

constexpr platform::Color kInactive{0.7f, 0.7f, 0.72f};
constexpr platform::Color kKey{0.7f, 0.6f, 0.95f};
constexpr platform::Vector2 kKeyStart{-300, -10}, kButtonPos{0, -270};

void Sfx(SFX sfx) {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(sfx);
}

platform::Color WithAlpha(platform::Color c, float a) {
  c.a = a;
  return c;
}

platform::ui::RectTransform* RectOf(platform::GameObject* go) {
  return go ? go->GetComponent<platform::ui::RectTransform>() : nullptr;
}

}  // namespace

UI_PopUp_QuestStart* UI_PopUp_QuestStart::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_QuestStart>(canvas, kId, {900, 860}, "tower_quest_start_title", &window);
  platform::GameObject *back = nullptr, *front = nullptr;
  platform::GameObject* gift = Kit::Gift(window, {0, 200}, 130, &back, &front);
  platform::GameObject* content = K::Text("contentText", window, {{800, 80}, {0, 70}}, {.size = 36},
                                          LanguageManager::TranslateLanguage("tower_quest_start_contents"))
                                      ->gameObject();
  K::Picture("keyIcon", window, {{70, 70}, {-kGaugeWidth / 2 - 50, kKeyStart.y - 70}}, kKey);
  platform::GameObject* gaugeBack =
      K::Picture("keyGaugeBack", window, {{kGaugeWidth, 40}, {0, kKeyStart.y - 70}}, Kit::kRowGray)->gameObject();
  // The pivot on the left edge keeps that edge at -300 while the width changes, so the gauge
  // empties from right to left.
  self->keyGauge = K::Picture("keyGauge", window,
                              {.size = {kGaugeWidth, 40}, .pos = {-kGaugeWidth / 2, kKeyStart.y - 70},
                               .pivot = {0, 0.5f}},
                              kKey);
  self->nowKeyText = K::Text("nowKeyText", window, {{300, 60}, {0, kKeyStart.y - 130}}, {.size = 40}, "");
  // These two empty rects only mark where a key's flight begins and ends; KeyShow reads their
  // positions.
  self->keyObjectFirstPos = K::Rect("keyObjectFirstPos", window, {{10, 10}, kKeyStart});
  self->keyObjectMovePos = K::Rect("keyObjectMovePos", window, {{10, 10}, kButtonPos});
  auto* start = Kit::ActionButton("btnQuestStart", window, {{460, 150}, kButtonPos}, "tower_start");
  self->startButtonImage = start->GetComponent<platform::ui::Image>();
  start->gameObject()->AddComponent<UI_ControlScaleOnClick>()->firstScaleIsOne = true;
  // The handler holds a weak handle, so a press does nothing once the dialog is gone.
  start->onClick.Add([w = Weak(self)] {
    if (auto* p = w.get()) p->ClickQuestGameStart();
  });
  // Inactive means free to fly. Four pictures are enough for a price of 10, as ten counts in a row
  // hold at most four multiples of 3: from 10 keys they are 9, 6, 3 and 0.
  for (int i = 0; i < kKeyPictures; ++i) {
    platform::ui::Image* key = K::Picture("keyObject", window, {{80, 80}, kKeyStart}, kKey);
    key->gameObject()->SetActive(false);
    self->keyObjectPool.emplace_back(key);
  }
  auto* reveal = self->gameObject()->AddComponent<UI_PopUpReveal>();
  using Axis = UI_PopUpReveal::Axis;
  reveal->Add(window->FindChild("header"), 0.1f, Axis::Width);
  reveal->Add(window->FindChild("btnClose"), 0.05f);
  reveal->Add(gaugeBack, 0, Axis::Height);
  reveal->Add(self->keyGauge->gameObject(), 0.1f, Axis::Height);
  reveal->Add(gift, 0.2f);
  reveal->Add(back, 0.1f);
  reveal->Add(front, 0.1f);
  reveal->Add(content, 0.1f, Axis::Height);
  reveal->Add(start->gameObject(), 0);
  reveal->wobbleTarget = gift;
  reveal->wobbleAngle = 8;
  reveal->wobblePunch = -25;
  platform::ui::Image* closing = K::Picture("changeSceneImage", self->gameObject(), K::Box::Fill(), {0, 0, 0, 1});
  closing->gameObject()->SetActive(false);
  self->changeSceneImage = closing->gameObject();
  return self;
}

// Without a data manager the balance reads as 0, so the dialog shows no keys and a positive price
// refuses the start.
int UI_PopUp_QuestStart::OwnedKeys() {
  M_DataManager* data = M_DataManager::Instance();
  return data ? data->dbUser.assetData.Amount(AssetType::Key) : 0;
}

void UI_PopUp_QuestStart::OpenPopUp(const SendData& sendData) {
  isStarted = false;
  UI_PopUp::OpenPopUp(sendData);
  ResetShow();
  if (auto* reveal = gameObject()->GetComponent<UI_PopUpReveal>()) reveal->Play();
}

// Undoes whatever a start show may have left behind, and reads the balance afresh. It serves both
// a new opening and a failed take, so anything KeyShow or EnterKey changes on the button, gauge or
// closing picture needs its reset here.
void UI_PopUp_QuestStart::ResetShow() {
  const int owned = OwnedKeys();
  if (platform::ui::Image* button = startButtonImage.get()) {
    button->set_color(owned < VarList::useKeyCount ? kInactive : Kit::kAccent);
    // After a failed take the button's shrink may still be in its last moments; it has to stop
    // before the scale is set, or it would write over it.
    anim::KillTweens(&button->transform());
    button->transform().set_localScale({1, 1, 1});
    if (auto* feedback = button->gameObject()->GetComponent<UI_ControlScaleOnClick>()) feedback->isActivePunchScale = true;
  }
  for (auto& key : keyObjectPool)
    if (key) key->gameObject()->SetActive(false);
  if (platform::GameObject* closing = changeSceneImage.get()) closing->SetActive(false);
  // The animated countdown fades an emptied gauge to alpha 0, which would otherwise stay.
  if (platform::ui::Image* gauge = keyGauge.get()) gauge->set_color(WithAlpha(gauge->color(), 1));
  ShowKeys(owned, false);
}

// Shows a count that may differ from the record, as it does during the countdown. The text is not
// capped but the gauge is: with a price of 10, 12 keys read "12/10" at the full width of 600, and
// 7 keys give 420. When animated, an empty gauge fades out; otherwise it is switched off at once.
void UI_PopUp_QuestStart::ShowKeys(int shown, bool animate) {
  const int price = VarList::useKeyCount;
  if (platform::ui::Label* text = nowKeyText.get()) text->set_text(std::to_string(shown) + "/" + std::to_string(price));
  platform::ui::Image* gauge = keyGauge.get();
  if (!gauge) return;
  const float ratio = std::min(static_cast<float>(shown) / static_cast<float>(price), 1.0f);
  platform::ui::RectTransform* rect = gauge->rectTransform();
  const platform::Vector2 size{kGaugeWidth * std::max(ratio, 0.0f), rect->sizeDelta().y};
  anim::KillTweens(rect);
  if (animate) {
    anim::TweenSizeDelta(*rect, size, 0.1f);
    if (ratio <= 0) anim::TweenFade(*gauge, 0, 0.5f);
  } else {
    rect->set_sizeDelta(size);
    gauge->gameObject()->SetActive(ratio > 0);
  }
}

// isStarted stays set after a successful take too, so only a failed take or a new opening makes
// closing possible again.
void UI_PopUp_QuestStart::ClosePopUp() {
  if (isStarted) return;
  UI_PopUp::ClosePopUp();
}

// Checks the balance but spends nothing. isStarted is set before the coroutine starts, so a second
// press cannot run a second show.
void UI_PopUp_QuestStart::ClickQuestGameStart() {
  if (isStarted || OwnedKeys() < VarList::useKeyCount) return;
  AssetBarInput::SetTouchPossible(false);
  Sfx(SFX::GameStartButtonClick);
  isStarted = true;
  if (platform::ui::Image* button = startButtonImage.get())
    if (auto* feedback = button->gameObject()->GetComponent<UI_ControlScaleOnClick>()) feedback->ControlActivePunchScale(false);
  StartCoroutine(KeyShow());
}

int UI_PopUp_QuestStart::FlyingKeys() const {
  return static_cast<int>(std::count_if(keyObjectPool.begin(), keyObjectPool.end(),
                                        [](const auto& k) { return k && k->gameObject()->activeSelf(); }));
}

// Returns null when every picture is in use; the countdown then goes on without one.
platform::ui::Image* UI_PopUp_QuestStart::TakeKey() {
  for (auto& key : keyObjectPool)
    if (key && !key->gameObject()->activeSelf()) return key.get();
  return nullptr;
}

// With a price of 10 the show lasts about 2.2 seconds: ten counts of 0.1, then 0.1, 0.6, 0.4 and
// 0.1. The local count starts from the balance and leaves the record alone.
platform::Routine UI_PopUp_QuestStart::KeyShow() {
  const int price = VarList::useKeyCount;
  int shown = OwnedKeys();
  platform::ui::Image* lastKey = nullptr;
  for (int spent = 1; spent <= price; ++spent) {
    --shown;
    ShowKeys(shown, true);
    // The test is on the keys left, not on those spent: from 12 keys with a price of 10 the count
    // runs 11 to 2, and pictures leave at 9, 6 and 3.
    if (shown % 3 == 0) {
      if (platform::ui::Image* key = TakeKey()) {
        // The last three counts hold exactly one multiple of 3, so one picture at most stays on
        // the button to vanish with it. In the run from 12 it is the one leaving at 3, with spent
        // at 9.
        const bool stays = price - spent < 3;
        platform::ui::RectTransform* rect = key->rectTransform();
        // An earlier flight ended with this picture faded to 0.
        key->set_color(WithAlpha(key->color(), 1));
        key->gameObject()->SetActive(true);
        if (auto* from = RectOf(keyObjectFirstPos.get())) rect->set_anchoredPosition(from->anchoredPosition());
        if (auto* to = RectOf(keyObjectMovePos.get()))
          anim::TweenAnchorPos(*rect, to->anchoredPosition(), 0.6f).SetEase(anim::Ease::OutQuad);
        if (stays) lastKey = key;
        StartCoroutine(EnterKey(Weak(key), stays));
      }
    }
    co_await platform::WaitForSeconds(0.1f);
  }
  AssetBarInput::FadeTopAsset(false, 0.1f);
  co_await platform::WaitForSeconds(0.1f);
  if (platform::GameObject* closing = changeSceneImage.get()) {
    closing->SetActive(true);
    // An earlier show that ended in a failed take left this scale at 0.
    closing->transform().set_localScale({1, 1, 1});
    anim::TweenScale(closing->transform(), 0.0f, 0.5f);
  }
  // The last key can leave as late as the final count, 0.2 seconds before this wait, and lands 0.6
  // after leaving. The wait lets it land first; a later landing would have EnterKey kill the
  // button's shrink and set it back to full size.
  co_await platform::WaitForSeconds(0.6f);
  if (platform::ui::Image* button = startButtonImage.get())
    anim::TweenScale(button->transform(), 0.0f, 0.5f).SetEase(anim::Ease::InBack);
  if (lastKey) anim::TweenScale(lastKey->transform(), 0.0f, 0.5f).SetEase(anim::Ease::InBack);
  // This wait and the next add up to the 0.5 seconds of the shrink, with the sound just before its
  // end.
  co_await platform::WaitForSeconds(0.4f);
  Sfx(SFX::StartButtonDisappear);
  co_await platform::WaitForSeconds(0.1f);
  TakeKeysAndStart(price);
}

// The wait equals the flight time in KeyShow, so change the two together. A picture that isn't the
// last fades out and then goes inactive, which returns it to the pool.
platform::Routine UI_PopUp_QuestStart::EnterKey(Weak<platform::ui::Image> key, bool isComplete) {
  co_await platform::WaitForSeconds(0.6f);
  if (platform::ui::Image* button = startButtonImage.get()) {
    // Each punch starts from full size, so landings in quick succession can't build up a wrong
    // scale.
    anim::KillTweens(&button->transform());
    button->transform().set_localScale({1, 1, 1});
    anim::TweenPunchScale(button->transform(), {0.1f, 0.1f, 0.1f}, 0.1f);
  }
  Sfx(SFX::BlockPop);
  if (isComplete || !key) co_return;
  anim::TweenFade(*key, 0, 0.3f).OnComplete([key] {
    if (key) key->gameObject()->SetActive(false);
  });
}

// Charges the keys and leaves for the quest only when the exchange reports success. The callbacks
// hold weak handles because the answer may come after the dialog is gone.
void UI_PopUp_QuestStart::TakeKeysAndStart(int price) {
  M_DataManager* data = M_DataManager::Instance();
  auto failed = [w = Weak(this)] {
    UI_PopUp_QuestStart* p = w.get();
    if (!p) return;
    // The flag is cleared so that the player can close the dialog or press start again.
    p->isStarted = false;
    p->ResetShow();
    AssetBarInput::SetTouchPossible(true);  // back on the dialog: the bar is the player's again
    AssetBarInput::FadeTopAsset(true, 0.1f);
  };
  auto done = [w = Weak(this), failed](bool ok) {
    UI_PopUp_QuestStart* p = w.get();
    if (!p) return;
    if (!ok) return failed();
    // A scene's own startQuest takes precedence over the default scene change, and also skips the
    // scene check below.
    if (p->startQuest)
      p->startQuest();
    else if (M_GameManager* game = M_GameManager::Instance())
      game->ChangeScene(kQuestScene);
  };
  if (!startQuest && !app().scenes().Has(kQuestScene)) {  // nothing to play: the keys stay
    platform::Log::Warning("tower: no quest scene to start");
    return failed();
  }
  // The receiving side is 0 keys, which makes the exchange a plain payment. A refused call and a
  // missing data manager both end in the same reset.
  if (!data || !data->dbUser.assetData.Exchange(AssetType::Key, price, AssetType::Key, 0, done)) failed();
}

}  // namespace brisora
