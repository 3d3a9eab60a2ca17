/*
 * Settles a request row by its two buttons and keeps FriendManager in step. A rejection stays
 * local: the request is dropped and no message is sent. An acceptance stores the friend and the
 * picture on this side first, then passes the request to WorldFriendManager, which tells the
 * requester. A row has to be filled through UpdateFriendRequest before its buttons mean anything.
 */
#include "world/friends/FriendRequestPanel.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/popup/PopUpManager.h"
#include "online/cache/DataCacheManager.h"
#include "online/stores/FriendManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatTexts.h"
#include "world/friends/WorldFriendManager.h"
#include "world/portrait/CharProfileManager.h"
#include "world/rooms/RoomSounds.h"

namespace brisora {

void FriendRequestPanel::InitRow() {
  if (auto* b = agreeBtn.get()) b->onClick.Add(this, [this] { OnClickedAgree(); });
  if (auto* b = rejectBtn.get()) b->onClick.Add(this, [this] { OnClickedReject(); });
}

void FriendRequestPanel::UpdateFriendRequest(const FriendRequestData& request) {
  // The row keeps its own copy because the clicks come later and Discard uses it to find the entry
  // to remove.
  data = request;
  if (auto* label = txt_info.get()) label->set_text(ChatTexts::Format("popup_receive_request_friend", data.nick));
}

void FriendRequestPanel::OnClickedAgree() {
  RoomSounds::Click();
  FriendManager* friends = FriendManager::Instance();
  if (!friends) return;
  // A full list leaves the request and its row in place, so it can be accepted later: 19 friends
  // pass, 20 stop here.
  if (friends->friendList.size() >= FriendManager::MAX_FRIEND) {
    PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("popup_maximum_friend"));
    return;
  }
  const CharacterManager* characters = CharacterManager::Instance();
  world::Character* requester = characters ? characters->GetCharacter(data.uid) : nullptr;
  // Without an avatar here the requester cannot be answered, so the request is used up and no
  // friend is added.
  if (!requester) {
    PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("popup_velmo_world_left"));
    Discard();
    return;
  }
  PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Format("popup_added_friend", data.nick));
  friends->AddFriend(data);
  CacheRequesterPicture(*requester);
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog("accept_friend");
  // Copied before Discard hides the row, since a hidden row goes back to the pool and may be
  // filled with another request.
  const FriendRequestData accepted = data;
  Discard();
  if (WorldFriendManager* m = WorldFriendManager::Instance()) m->AnswerRequest(accepted);
}

// The new friend's photo goes into the picture cache: at once when the avatar holds it, else once
// its loader brings it (while the avatar is still there).
void FriendRequestPanel::CacheRequesterPicture(world::Character& requester) {
  DataCacheManager* cache = DataCacheManager::Instance();
  CharProfileManager* photos = CharProfileManager::Of(requester);
  if (!cache || !photos) return;
  // The load may finish after this row or the avatar is gone, so the callback captures the uid by
  // value and looks up everything else again.
  const std::string uid = requester.userId();
  if (photos->curProfileTexture256) {
    cache->SaveCacha(uid, photos->curProfileTexture256);
    return;
  }
  if (requester.worldCharInfo().profileImgCount == 0) return;
  photos->TryToLoadProfile([uid](CallbackResult result, CharProfileManager::TexturePtr t) {
    const CharacterManager* characters = CharacterManager::Instance();
    DataCacheManager* later = DataCacheManager::Instance();
    if (result == CallbackResult::SUCCESS && t && later && characters && characters->GetCharacter(uid))
      later->SaveCacha(uid, std::move(t));
  });
}

void FriendRequestPanel::OnClickedReject() {
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog("reject_friend");
  RoomSounds::Click();
  Discard();
}

// Hiding the row is also what returns it to the pool, as TakePooledRow looks for rows that are not
// active.
void FriendRequestPanel::Discard() {
  if (FriendManager* friends = FriendManager::Instance()) friends->RemoveFriendRequestData(data);
  gameObject()->SetActive(false);
}

// Points a copied row at its own label and buttons instead of the template's; InitRow then hooks
// the right buttons.
void FriendRequestPanel::RemapReferences(const platform::CloneMap& map) {
  txt_info = map.Map(txt_info.get());
  agreeBtn = map.Map(agreeBtn.get());
  rejectBtn = map.Map(rejectBtn.get());
}

}  // namespace brisora
