/*
 * Opens a small menu at the pressed point for the other party of a chat line and closes it after a
 * choice, a timeout or that player's leaving. Open sets the buttons from the line, looks the
 * player up in the world and keeps the result weakly in curChar, which the button handlers act on.
 * Close is the common way out: it cancels the timer, forgets the player and hides the menu.
 */
#include "world/social/ChatUserProfilePanel.h"

#include <algorithm>

#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "online/player/User.h"
#include "platform/anim/Ease.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/character/Character.h"
#include "world/chat/ChatLinePanel.h"
#include "world/chat/ChatTexts.h"
#include "world/social/SocialActions.h"
#include "world/social/SocialHooks.h"

namespace brisora {

using world::Character;

namespace {
// Half of a 1080 by 1920 layout. Doubled it bounds the press point, and subtracted it moves the
// origin from the corner to the middle.
constexpr platform::Vector2 kHalfScreen{540, 960};

void Show(const platform::Weak<platform::GameObject>& go, bool on) {
  if (platform::GameObject* g = go.get()) g->SetActive(on);
}

// The press point, moved as little as needed for the whole popup to show.
platform::Vector2 OnScreen(platform::Vector2 at, const platform::ui::RectTransform& rect) {
  const platform::Vector2 half = rect.sizeDelta() * 0.5f;
  // For a popup 400 wide pressed at x 100, half is 200, so x becomes 200 and Open places it at 200
  // - 540 = -340. The popup must fit within the layout, since std::clamp needs its low bound no
  // greater than its high one.
  return {std::clamp(at.x, half.x, kHalfScreen.x * 2 - half.x), std::clamp(at.y, half.y, kHalfScreen.y * 2 - half.y)};
}

std::string OwnId() {
  const User* user = User::Instance();
  return user ? user->userData.userId : std::string();
}
}  // namespace

void ChatUserProfilePanel::InitChatUserProfilePanel() { Close(); }

bool ChatUserProfilePanel::shown() const { return chatUserProfilePanelBgTr && chatUserProfilePanelBgTr->activeInHierarchy(); }

void ChatUserProfilePanel::ActiveChatUserProfilePanel(bool _b, const ChatLinePanel* line, platform::Vector2 _v) {
  if (!_b || !line) {
    Close();
    return;
  }
  Open(*line, _v);
}

std::string ChatUserProfilePanel::OtherParty(const ChatLinePanel& line, const std::string& own) {
  // A whisper sent by the own player concerns its receiver; a whisper received, like other lines,
  // concerns its sender.
  if (line.chatType == ChatType::WHISPER) return line.senderId == own ? line.receiverId : line.senderId;
  return line.senderId;
}

void ChatUserProfilePanel::Open(const ChatLinePanel& line, platform::Vector2 at) {
  const std::string own = OwnId();
  const bool whisper = line.chatType == ChatType::WHISPER;
  // On the own player's lines this is false, which hides the whisper and heart buttons.
  const bool fromOther = whisper ? line.receiverId == own : line.senderId != own;
  const std::string other = OtherParty(line, own);
  Show(whisperBtnObj, fromOther);
  Show(heartBtnObj, fromOther && !SocialActions::GivenToday(line.senderId));
  if (platform::ui::Label* nick = txtNick.get()) nick->set_text(line.senderNick);
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
  // Drops the timer of an earlier opening, which would otherwise close this one too soon.
  CancelInvoke();
  Character* c = SocialActions::Find(other);
  curChar = c;
  if (!c) {
    // An earlier popup may still be up for someone else, so it is closed before the toast.
    Close();
    PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("popup_velmo_world_left"));
    return;
  }
  // Set only now because it needs the player found above.
  Show(benBtnObj, SocialActions::BlockOffered(*c, SocialActions::kChatBenThreshold));
  platform::GameObject* bg = chatUserProfilePanelBgTr.get();
  if (!bg) return;
  bg->SetActive(true);
  if (auto* rect = bg->GetComponent<platform::ui::RectTransform>()) rect->set_anchoredPosition(OnScreen(at, *rect) - kHalfScreen);
  bg->transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(bg->transform(), 1, kOpenSeconds).SetEase(platform::anim::Ease::InOutCubic);
  Invoke([this] { Close(); }, kAutoCloseSeconds);
}

void ChatUserProfilePanel::Close() {
  CancelInvoke();
  curChar = nullptr;
  Show(chatUserProfilePanelBgTr, false);
}

void ChatUserProfilePanel::OnClickedCheckProfile() {
  Character* c = curChar.get();
  if (!c) return;
  SocialActions::OpenProfile(*c);
  Close();
}

void ChatUserProfilePanel::OnClickedWhisper() {
  Character* c = curChar.get();
  if (!c) return;
  SocialActions::Whisper(*c);
  Close();
}

void ChatUserProfilePanel::OnClickedHeart() {
  Character* c = curChar.get();
  if (!c) return;
  // Hearts are checked before distance, so a player with none left is offered the ad instead of
  // being sent walking.
  if (!SocialActions::HasDailyHearts()) {
    SocialActions::OfferHeartAd();
    Close();
    return;
  }
  Character* own = SocialActions::Own();
  if (!own) return;
  if (SocialActions::CentreDistance(*own, *c) > SocialActions::kChatHeartDistance) {
    SocialHooks& hooks = SocialHooks::Of(app());
    if (hooks.walkTo) hooks.walkTo(*c);
    PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("message_get_closer"));
    // The popup stays open here, so the heart can be pressed again after coming closer, until the
    // timer closes it.
    return;
  }
  SocialActions::GiveHeart(*c);
  Close();
}

void ChatUserProfilePanel::OnClickedBen() {
  Character* c = curChar.get();
  if (!c) return;
  SocialActions::Block(*c);
  Close();
}

void ChatUserProfilePanel::LeaverPlayer(const std::string& _uId) {
  const Character* c = curChar.get();
  // Leaves of other players, or with no popup open, change nothing.
  if (c && c->userId() == _uId) Close();
}

}  // namespace brisora
