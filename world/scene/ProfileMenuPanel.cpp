/*
 * Runs the menu over one avatar: opening binds it to the target, starts the scale-up and the
 * closing timer, and each update places it on the anchor. Buttons, the timer and a leaving player
 * all close it through CharCanvasManager, which calls back ActiveProfileMenu with no character, so
 * that the canvas and its open flag change too.
 */
#include "world/scene/ProfileMenuPanel.h"

#include "app/sound/SoundManager.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/activities/highfive/Hifive.h"
#include "world/character/Character.h"
#include "world/scene/CharCanvasManager.h"
#include "world/portrait/ScreenAnchor.h"
#include "world/social/SocialActions.h"

namespace brisora {

namespace {

void Click() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
}

void CloseThroughCanvas() {
  if (CharCanvasManager* canvas = CharCanvasManager::Instance()) canvas->ActiveProfileMenu(false, nullptr);
}

}  // namespace

void ProfileMenuPanel::InitProfileMenu() {
  tr = &transform();
  ActiveProfileMenu(false, nullptr);
}

void ProfileMenuPanel::ActiveProfileMenu(bool show, world::Character* c) {
  // Drops the timer of the previous opening: a menu opened at 0 s and moved to another avatar at 2
  // s would otherwise close at 3 s, after one second.
  CancelInvoke();
  // Must come before targetChar changes, as the former target gets its high-five button back here.
  ShowHifiveOf(targetChar.get(), true);
  // A close without a character ends here, with the target and id still set; CloseFromButton
  // clears them itself.
  if (!c) return;
  if (!show) {
    targetChar = nullptr;
    userId_.clear();
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(transform(), 1, kOpenSeconds).SetEase(platform::anim::Ease::InOutCubic);
  targetChar = c;
  userId_ = c->userId();
  ShowHifiveOf(c, false);
  if (platform::ui::Label* nick = txt_nick.get()) nick->set_text(c->worldCharInfo().charData.name);
  if (platform::GameObject* heart = heartObj.get()) heart->SetActive(!SocialActions::GivenToday(userId_));
  if (platform::GameObject* ben = benBtnObj.get())
    ben->SetActive(SocialActions::BlockOffered(*c, SocialActions::kMenuBenThreshold));
  UpdateProfileMenu();
  Invoke([this] { CloseFromButton(); }, kAutoCloseSeconds);
}

void ProfileMenuPanel::UpdateProfileMenu() {
  world::Character* c = targetChar.get();
  if (!c) {
    // An id without a target means the avatar vanished while the menu was bound to it; with no id
    // there is nothing to close.
    if (!userId_.empty()) CloseThroughCanvas();
    return;
  }
  platform::GameObject* anchor = c->profileMenuTr ? c->profileMenuTr.get() : c->gameObject();
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>())
    ScreenAnchor::Place(*rect, anchor->transform().position());
}

void ProfileMenuPanel::LeavePlayer(const std::string& uId) {
  if (!userId_.empty() && userId_ == uId) CloseThroughCanvas();
}

// The target's high-five button stands where the menu opens: it steps aside while the menu shows.
void ProfileMenuPanel::ShowHifiveOf(world::Character* c, bool show) {
  // The own avatar's button stays off even when show is true.
  if (Hifive* hifive = c ? c->gameObject()->GetComponent<Hifive>() : nullptr) hifive->ActiveHifiveBtn(show && !c->IsMine());
}

world::Character* ProfileMenuPanel::CloseFromButton() {
  // The target is read first and cleared only after the close, which still needs it to restore the
  // high-five button.
  world::Character* c = targetChar.get();
  CloseThroughCanvas();
  targetChar = nullptr;
  userId_.clear();
  return c;
}

void ProfileMenuPanel::OnClickedProfileCheckerBtn() {
  Click();
  if (world::Character* c = CloseFromButton()) SocialActions::OpenProfile(*c);
}

void ProfileMenuPanel::OnClickedWishperBtn() {
  Click();
  if (world::Character* c = CloseFromButton()) SocialActions::Whisper(*c);
}

void ProfileMenuPanel::OnClickedHeartBtn() {
  world::Character* c = CloseFromButton();
  if (!c) return;
  // The id comes from the character because CloseFromButton has already emptied userId_.
  if (!SocialActions::MayGiveHeart(c->userId())) {
    SocialActions::OfferHeartAd();
    return;
  }
  Click();
  SocialActions::GiveHeart(*c);
}

void ProfileMenuPanel::OnClickedBenBtn() {
  if (world::Character* c = CloseFromButton(); c && !SocialActions::IsBlocked(c->userId())) SocialActions::Block(*c);
}

}  // namespace brisora
