/*
 * Shows one friend in a row and handles its join and remove buttons. UpdateFriendList fills the
 * row, taking live data from the friend's avatar when it is in the room and stored data otherwise.
 * The FriendData is shared with the store's list, so changes made here to nick and login state are
 * seen there too. Pictures arrive through callbacks, which check that the pooled row still shows
 * the same friend before drawing.
 */
#include "world/friends/FriendListPanel.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/cache/DataCacheManager.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/stores/FriendManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "util/GachaFunction.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatTexts.h"
#include "world/friends/FriendCanvas.h"
#include "world/portrait/CharProfileManager.h"
#include "world/friends/WorldFriendManager.h"
#include "world/rooms/RoomSounds.h"

namespace brisora {

namespace {

bool InWorld() {
  const User* user = User::Instance();
  return user && user->curScene == Scene::WORLD;
}

world::Character* AvatarOf(const std::string& uid) {
  const CharacterManager* characters = CharacterManager::Instance();
  return characters ? characters->GetCharacter(uid) : nullptr;
}

void CloseScreen() {
  if (WorldFriendManager* m = WorldFriendManager::Instance()) m->CloseFriendPanel();
}

}  // namespace

void FriendListPanel::InitRow() {
  if (auto* b = joinBtn.get()) b->onClick.Add(this, [this] { OnClickedJoinBtn(); });
  if (auto* b = removeBtn.get()) b->onClick.Add(this, [this] { OnClickedRemoveFriend(); });
}

void FriendListPanel::UpdateFriendList(std::shared_ptr<FriendData> data) {
  // Outside the world scene, or without data, the row keeps what it showed.
  if (!InWorld() || !data) return;
  friendData = std::move(data);
  if (auto* pic = imgProfile.get()) {
    // Clears the previous friend's picture, since rows are reused, and does so before loading
    // starts, so a picture delivered at once isn't hidden again.
    pic->set_sprite(nullptr);
    pic->gameObject()->SetActive(false);
  }
  ShowOnline(false, false);
  if (auto* nick = txtNick.get()) nick->set_text(friendData->nick);
  world::Character* avatar = AvatarOf(friendData->userId);
  if (avatar) LoadAvatarPicture(*avatar);
  else LoadCachedPicture();
  if (avatar) {
    const WorldCharInfo& info = avatar->worldCharInfo();
    // The avatar's nick wins over the stored one; a changed one is saved and the label is redrawn.
    if (!info.userNick.empty() && info.userNick != friendData->nick) {
      friendData->nick = info.userNick;
      if (FriendManager* friends = FriendManager::Instance()) friends->SaveFriendData(*friendData);
      if (auto* nick = txtNick.get()) nick->set_text(friendData->nick);
    }
    friendData->loginState = true;
    ShowHearts(info.totalHeartCount);
    // Online but not joinable: the friend is already in this room.
    ShowOnline(true, false);
    return;
  }
  ShowHearts(friendData->heartCount);
  // With an empty hashtagIdx there is no room to join, so both the dot and the join button stay
  // hidden.
  if (friendData->loginState && !friendData->hashtagIdx.empty()) ShowOnline(true, true);
}

void FriendListPanel::LeavePlayer(const std::string& _uid) {
  if (!friendData || friendData->userId != _uid) return;
  friendData->loginState = false;
  friendData->hashtagIdx.clear();
  ShowOnline(false, false);
}

void FriendListPanel::ShowOnline(bool online, bool joinable) {
  if (auto* dot = imgLoginChecker.get()) dot->SetActive(online);
  if (auto* b = joinBtn.get()) b->gameObject()->SetActive(joinable);
}

void FriendListPanel::ShowHearts(int hearts) {
  if (auto* label = txtHeart.get()) label->set_text(std::to_string(hearts));
}

// An in-room friend's picture from its avatar's photo loader, shown while the row still shows that
// friend and kept in the picture cache at 256 px.
void FriendListPanel::LoadAvatarPicture(world::Character& avatar) {
  CharProfileManager* photos = CharProfileManager::Of(avatar);
  if (!photos) return;
  platform::Weak<FriendListPanel> self(this);
  // Copied because friendData may point to another friend by the time the picture arrives.
  const std::string uid = friendData->userId;
  photos->TryToLoadProfile([self, uid](CallbackResult result, CharProfileManager::TexturePtr texture) {
    FriendListPanel* row = self.get();
    if (!row || result != CallbackResult::SUCCESS || !texture) return;
    // The picture is cached under the friend it was asked for, even if the row has moved on; the
    // check below guards the drawing alone.
    if (DataCacheManager* cache = DataCacheManager::Instance())
      cache->SaveCacha(uid, GachaFunction::GetTexture2DResizeDown(*texture));
    if (row->friendData && row->friendData->userId == uid) row->ShowPicture(texture);
  });
}

void FriendListPanel::ShowPicture(const std::shared_ptr<platform::render::Texture>& texture) {
  if (auto* pic = imgProfile.get()) {
    pic->set_sprite(GachaFunction::GetTexture2dToSprite(texture));
    pic->gameObject()->SetActive(true);
  }
}

// The cached picture, shown only while the row still shows that friend.
void FriendListPanel::LoadCachedPicture() {
  DataCacheManager* cache = DataCacheManager::Instance();
  if (!cache) return;
  platform::Weak<FriendListPanel> self(this);
  const std::string uid = friendData->userId;
  cache->LoadCacheData(uid, [self, uid](CallbackResult result, DataCacheManager::TexturePtr texture) {
    FriendListPanel* row = self.get();
    if (!row || result != CallbackResult::SUCCESS || !texture || !InWorld()) return;
    if (row->friendData && row->friendData->userId == uid) row->ShowPicture(texture);
  });
}

void FriendListPanel::OnClickedJoinBtn() {
  RoomSounds::Click();
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog("move_friend");
  if (!friendData) return;
  // LeavePlayer may have cleared hashtagIdx since the row was drawn; the tap then leads to a toast
  // with the nick instead of a join.
  if (friendData->hashtagIdx.empty())
    PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Format("popup_friend_left", friendData->nick));
  else
    RoomNetworkManager::Instance().JoinFriendRoom(friendData->hashtagIdx);
  CloseScreen();
}

void FriendListPanel::OnClickedRemoveFriend() {
  RoomSounds::Click();
  if (!friendData) return;
  // Asks first: RemoveFriend runs on YES, and any other answer just closes the popup.
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_remove_friend_title"),
                          ChatTexts::Format("popup_remove_friend", friendData->nick), [this](CallbackResult result) {
                            RoomSounds::Click();
                            if (result == CallbackResult::YES) RemoveFriend();
                            PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
                          });
}

void FriendListPanel::RemoveFriend() {
  if (!friendData) return;
  // Takes the data out of the row but keeps it alive for the calls below. With friendData null, a
  // picture callback still pending skips the row.
  const std::shared_ptr<FriendData> removed = std::move(friendData);
  if (DataCacheManager* cache = DataCacheManager::Instance()) cache->RemoveCache(removed->userId);
  if (FriendManager* friends = FriendManager::Instance()) friends->RemoveFriendList(*removed);
  gameObject()->SetActive(false);
  // Reopens the friend list tab, which redraws the rows and the count on the tab.
  if (WorldFriendManager* m = WorldFriendManager::Instance())
    if (FriendCanvas* canvas = m->friendCanvas.get()) canvas->ChangeCategory(FriendCategory::LIST);
}

// Points a cloned row's references at its own children; without this they would still mean the
// template's parts, and the rows would write to the same labels.
void FriendListPanel::RemapReferences(const platform::CloneMap& map) {
  rectTr = map.Map(rectTr.get());
  imgProfile = map.Map(imgProfile.get());
  txtNick = map.Map(txtNick.get());
  txtHeart = map.Map(txtHeart.get());
  imgLoginChecker = map.Map(imgLoginChecker.get());
  joinBtn = map.Map(joinBtn.get());
  removeBtn = map.Map(removeBtn.get());
}

}  // namespace brisora
