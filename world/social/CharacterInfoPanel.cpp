/*
 * Shows one player's card by refilling it whole. UpdateCharacterInfo stores the player, drops the
 * old photo and asks FillPortrait for the picture. Only when that succeeds do the texts, buttons
 * and photo follow; otherwise the panel hides and waitsForPortrait_ stays set until RetryPortrait
 * finds the render. The button handlers act through SocialActions or SocialHooks and then refill,
 * so button states are read back from there and not tracked here. curCharacter is weak, so
 * handlers fetch it again on each press.
 */
#include "world/social/CharacterInfoPanel.h"

#include "app/sound/SoundManager.h"
#include "online/player/User.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Texture.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "world/character/Character.h"
#include "world/chat/ChatTexts.h"
#include "world/social/CharacterInfoManager.h"
#include "world/social/SocialActions.h"
#include "world/social/SocialHooks.h"

namespace brisora {

using platform::anim::Ease;
using world::Character;

namespace {
void SetText(const platform::Weak<platform::ui::Label>& label, const std::string& text) {
  if (platform::ui::Label* l = label.get()) l->set_text(text);
}

// Either test is enough; with no User loaded, only IsMine decides.
bool IsOwn(const Character& c) {
  const User* user = User::Instance();
  return c.IsMine() || (user && user->userData.userId == c.userId());
}
}  // namespace

void CharacterInfoPanel::Show(const platform::Weak<platform::GameObject>& go, bool on) {
  if (platform::GameObject* g = go.get()) g->SetActive(on);
}

void CharacterInfoPanel::Click() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
}

void CharacterInfoPanel::ActivePanel(bool _b) {
  // Hidden on opening and on closing alike, so a heart still rising from an earlier press does not
  // show up on the next card.
  Show(heartForAnim, false);
  platform::GameObject* panel = panelRectTr.get();
  if (!panel) return;
  panel->SetActive(_b);
  if (!_b) return;
  // Starts from nothing so that the tween grows the card to full size in 0.3 s. Closing has no
  // animation, as the return above comes first.
  panel->transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(panel->transform(), 1, kOpenSeconds).SetEase(Ease::InOutCubic);
}

// Meant to be called while waitsForPortrait is true, which it does not test itself: a call on a
// filled card would replay the opening. If the player is gone the wait ends; if the render is
// still missing the flag stays set for another try.
void CharacterInfoPanel::RetryPortrait() {
  Character* c = curCharacter.get();
  SocialPortrait portrait;
  SocialHooks& hooks = SocialHooks::Of(app());
  if (!c) {
    waitsForPortrait_ = false;
    return;
  }
  if (!hooks.portraitOf || !hooks.portraitOf(c->userId(), portrait)) return;
  // FillPortrait hid the panel when the wait began, so it has to be shown again before the refill,
  // which also clears the waiting flag.
  ActivePanel(true);
  UpdateCharacterInfo(c);
}

void CharacterInfoPanel::UpdateCharacterInfo(Character* c) {
  if (!c) return;
  curCharacter = c;
  // Clears the previous player's photo first, since the blocked and still loading cases below
  // never put a new picture in its place.
  SetProfilePhoto(nullptr);
  // Stopping here leaves the old texts and buttons in place, which is harmless to the eye because
  // FillPortrait has hidden the panel.
  if (!FillPortrait(*c)) return;
  const WorldCharInfo& info = c->worldCharInfo();
  SetText(userNickText, info.userNick);
  SetText(userHeartText, std::to_string(info.totalHeartCount));
  SetText(txtProfile, info.profileText.empty() ? ChatTexts::Text("word_no_profile") : info.profileText);
  FillButtons(*c);
  StartCoroutine(RefitHeartsRow());
}

platform::Routine CharacterInfoPanel::RefitHeartsRow() {
  auto relayout = [this](bool rowOn) {
    if (platform::ui::HorizontalLayoutGroup* row = heartLayoutGroup.get()) row->set_enabled(rowOn);
    platform::GameObject* panel = panelRectTr.get();
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
        panel ? panel->GetComponent<platform::ui::RectTransform>() : nullptr);
  };
  // Two rebuilds a frame apart, the first with the row's layout off and the second with it on,
  // make the row measure the heart count just set instead of keeping its earlier width.
  relayout(false);
  co_await platform::NextFrame{};
  relayout(true);
}

// False (the panel hidden, the missing portraits queued) while the portrait is not rendered yet.
bool CharacterInfoPanel::FillPortrait(Character& c) {
  SocialHooks& hooks = SocialHooks::Of(app());
  platform::ui::RawImage* body = imgCharacter.get();
  if (!hooks.portraitOf) {
    // Generated once and kept, so later refills reuse the same texture.
    if (!placeholder_) placeholder_ = platform::render::PlaceholderArt::Generate("portrait", kPlaceholderWidth, kPlaceholderHeight);
    if (body) body->set_texture(placeholder_);
    SetText(charNickText, c.worldCharInfo().charData.name);
    return true;
  }
  SocialPortrait portrait;
  // Set on success as well as failure, so finding the portrait ends an earlier wait.
  waitsForPortrait_ = !hooks.portraitOf(c.userId(), portrait);
  if (waitsForPortrait_) {
    if (hooks.queuePortraits) hooks.queuePortraits();
    ActivePanel(false);
    return false;
  }
  if (body) body->set_texture(portrait.body);
  SetText(charNickText, portrait.charNick);
  return true;
}

void CharacterInfoPanel::FillButtons(Character& c) {
  const std::string& uid = c.userId();
  // The blocked state is tested before ownership and returns early, so FillPhoto is not reached
  // and a blocked player's photo is not requested.
  if (SocialActions::IsBlocked(uid)) {
    Show(removeBlacklistBtn, true);
    for (auto* w : {&addBlacklistBtn, &addFriendlistBtn, &heartBtnObj, &okBtn, &profileImagePanel, &loadingProfileImagePanel})
      Show(*w, false);
    Show(blockProfileImagePanel, true);
    return;
  }
  // The same buttons serve one player after another, so whatever the blocked branch changed is set
  // again from here on.
  Show(blockProfileImagePanel, false);
  Show(addBlacklistBtn, true);
  Show(removeBlacklistBtn, false);
  if (IsOwn(c)) {
    for (auto* w : {&addFriendlistBtn, &addBlacklistBtn, &removeBlacklistBtn, &heartBtnObj}) Show(*w, false);
    Show(okBtn, true);
  } else {
    SocialHooks& hooks = SocialHooks::Of(app());
    Show(okBtn, false);
    const bool friendOf = hooks.isFriend && hooks.isFriend(uid);
    const bool pending = hooks.isFriendPending && hooks.isFriendPending(uid);
    // A missing hook counts as no. A pending request hides only the add-friend button and leaves
    // block on offer, while an existing friendship hides both.
    Show(addFriendlistBtn, !friendOf && !pending);
    if (friendOf) Show(addBlacklistBtn, false);
    Show(heartBtnObj, !SocialActions::GivenToday(uid));
  }
  FillPhoto(c);
}

void CharacterInfoPanel::FillPhoto(Character& c) {
  SocialHooks& hooks = SocialHooks::Of(app());
  // A photo already held is shown at once, without the loading panel or a new request.
  if (auto held = hooks.heldPhoto ? hooks.heldPhoto(c.userId()) : nullptr) {
    SetProfilePhoto(held);
    return;
  }
  Show(profileImagePanel, false);
  // With a count of 0, or no loader installed, neither the photo nor the loading panel shows.
  const bool asks = c.worldCharInfo().profileImgCount != 0 && hooks.loadPhoto;
  Show(loadingProfileImagePanel, asks);
  if (!asks) return;
  platform::Weak<CharacterInfoPanel> self(this);
  const std::string uid = c.userId();
  // The photo may arrive after the panel is gone, the card has moved to another player or this one
  // was blocked. The weak pointer and the copied id catch these: if the card went from "a" to "b",
  // the late photo of "a" is dropped.
  hooks.loadPhoto(uid, [self, uid](std::shared_ptr<platform::render::Texture> t) {
    CharacterInfoPanel* p = self.get();
    const Character* shown = p ? p->curCharacter.get() : nullptr;
    if (shown && shown->userId() == uid && !SocialActions::IsBlocked(uid)) p->SetProfilePhoto(t);
  });
}

// A square cut from the middle of the photo.
void CharacterInfoPanel::SetProfilePhoto(const std::shared_ptr<platform::render::Texture>& t) {
  Show(loadingProfileImagePanel, false);
  Show(profileImagePanel, t != nullptr);
  platform::ui::RawImage* image = profileImage.get();
  if (!image) return;
  image->set_texture(t);
  // An empty size would divide by zero below.
  if (!t || t->width() <= 0 || t->height() <= 0) return;
  const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  const float side = std::min(w, h);
  // The rectangle is in fractions of the texture. A 400 by 300 photo gives side 300, x (400 - 300)
  // / 2 / 400 = 0.125, y 0, width 0.75 and height 1.
  image->set_uvRect({(w - side) / 2 / w, (h - side) / 2 / h, side / w, side / h});
}

// If the player has gone, UpdateCharacterInfo gets null and leaves the card as it is.
void CharacterInfoPanel::Refill() { UpdateCharacterInfo(curCharacter.get()); }

void CharacterInfoPanel::OnClickedAddFriend() {
  Click();
  Character* c = curCharacter.get();
  SocialHooks& hooks = SocialHooks::Of(app());
  if (c && hooks.requestFriend) hooks.requestFriend(c->userId());
  Refill();
}

void CharacterInfoPanel::OnClickedAddBlackList() {
  Click();
  if (Character* c = curCharacter.get()) SocialActions::Block(*c);
  Refill();
}

void CharacterInfoPanel::OnClickedRemoveBlackList() {
  Click();
  if (Character* c = curCharacter.get()) SocialActions::Unblock(*c);
  Refill();
}

void CharacterInfoPanel::OnClickHeartBtn() {
  Click();
  Character* c = curCharacter.get();
  if (!c) return;
  if (!SocialActions::MayGiveHeart(c->userId())) {
    // The card and the room info are closed before the ad is offered.
    OnClickedCloseChracterInfo();
    SocialHooks& hooks = SocialHooks::Of(app());
    if (hooks.closeRoomInfo) hooks.closeRoomInfo();
    SocialActions::OfferHeartAd();
    return;
  }
  // The refill below does not pass through ActivePanel while the portrait is available, so it does
  // not cut the rising heart short.
  PlayHeartAnim();
  SocialActions::GiveHeart(*c);
  Refill();
}

void CharacterInfoPanel::PlayHeartAnim() {
  platform::GameObject* heart = heartForAnim.get();
  platform::ui::RectTransform* from = heartImageRectTr.get();
  auto* rect = heart ? heart->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!heart || !from || !rect) return;
  heart->SetActive(true);
  // Position and scale are reset on each run, because the last one left the heart raised and
  // shrunk to 0.
  const platform::Vector2 start = from->anchoredPosition();
  rect->set_anchoredPosition(start);
  heart->transform().set_localScale({1, 1, 1});
  // The target is read after the reset, so repeated presses do not climb higher. The rise takes
  // 0.8 s, and so do the two scalings together: 0.3 s up to 1.2, then 0.5 s down to 0.
  platform::anim::TweenLocalMoveY(heart->transform(), heart->transform().localPosition().y + kHeartRise, kHeartRiseSeconds)
      .SetEase(Ease::OutCubic);
  // The steps that run on completion hold the heart weakly, as it may be destroyed before the
  // tweens end.
  platform::Weak<platform::GameObject> weak(heart);
  platform::anim::TweenScale(heart->transform(), 1.2f, 0.3f).SetEase(Ease::InOutCubic).OnComplete([weak] {
    if (platform::GameObject* h = weak.get())
      platform::anim::TweenScale(h->transform(), 0, 0.5f).SetEase(Ease::InOutCubic).OnComplete([weak] {
        if (platform::GameObject* h2 = weak.get()) h2->SetActive(false);
      });
  });
}

void CharacterInfoPanel::OnClickedCloseChracterInfo() {
  Click();
  // The manager's CloseCharacterInfo turns off only the canvas, so the panel hides itself first.
  ActivePanel(false);
  if (CharacterInfoManager* m = characterInfoMgr.get()) m->CloseCharacterInfo();
  StopAllCoroutines();
}

}  // namespace brisora
