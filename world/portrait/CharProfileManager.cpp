/*
 * Ties an avatar to its name tag and finds its photo. Creation on the network leads to
 * InitCharProfileMgr, which fills the tag and picks the photo's source: the user's own texture,
 * the device copy or a download. TryToLoadProfile answers at once when it can and otherwise queues
 * the callback in `loadProfile`. Downloads start in StartDownload and end in OnDownloaded, which
 * keep `downloading_` between them and empty the queue.
 */
#include "world/portrait/CharProfileManager.h"

#include <utility>

#include "online/player/User.h"
#include "online/stores/FriendManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Owner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "world/character/Character.h"
#include "world/portrait/ProfileInfoPanel.h"
#include "world/portrait/ProfilePhotoSource.h"

namespace brisora {

using platform::GameObject;

void CharProfileManager::AddTo(GameObject& root) {
  const GameObject* anchor = root.FindChild("profileInfoTr");
  // Without an anchor the canvas sits at the root's own height.
  const float height = anchor ? anchor->transform().localPosition().y : 0;
  GameObject* canvasObject = GameObject::Create("ProfileCanvas", &root);
  canvasObject->AddComponent<platform::ui::RectTransform>()->set_sizeDelta({400, 100});
  auto* canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  canvas->set_renderMode(platform::ui::RenderMode::WorldSpace);
  canvas->set_sortingLayerName(kSortingLayer);
  canvas->set_sortingOrder(kSortingOrder);
  canvasObject->transform().set_localPosition({0, height, 0});
  // The 400 by 100 canvas at scale 0.02 covers 8 by 2 units of the avatar's space.
  canvasObject->transform().set_localScale({kCanvasScale, kCanvasScale, 1});
  auto* manager = root.AddComponent<CharProfileManager>();
  manager->profileInfoPanel = ProfileInfoPanel::Build(canvasObject);
}

CharProfileManager* CharProfileManager::Of(const world::Character& c) {
  return c.gameObject()->GetComponentInChildren<CharProfileManager>(true);
}

void CharProfileManager::OnNetworkInstantiate(const platform::rooms::InstantiateInfo&) {
  if (auto* c = gameObject()->GetComponent<world::Character>()) InitCharProfileMgr(*c);
}

bool CharProfileManager::IsOwnAvatar() const {
  const world::Character* c = character.get();
  return c && c->IsMine();
}

void CharProfileManager::InitCharProfileMgr(world::Character& c) {
  character = &c;
  if (ProfileInfoPanel* tag = profileInfoPanel.get()) tag->SetCharacter(c);
  // A count of 0 means there is no photo to look for. The tag is bound above this test, so the
  // name shows either way.
  if (c.worldCharInfo().profileImgCount == 0) return;
  if (IsOwnAvatar()) {
    if (const User* user = User::Instance()) curProfileTexture256 = user->profileTexture;
    return;
  }
  LoadFriendPhoto(c);
}

// A friend's photo: the device copy while the saved count matches, else a fresh download whose
// count is saved into the friend entry at once.
void CharProfileManager::LoadFriendPhoto(world::Character& c) {
  FriendManager* friends = FriendManager::Instance();
  FriendManager::FriendPtr entry = friends ? friends->GetFriendData(c.userId()) : nullptr;
  // A player without a friend entry gets no photo here; theirs is fetched when TryToLoadProfile
  // first asks for it.
  if (!entry) return;
  const int count = c.worldCharInfo().profileImgCount;
  if (entry->profileImgCount == count) {
    // An empty answer leaves `curProfileTexture256` as it was, so a later TryToLoadProfile can
    // still download the photo.
    ProfilePhotoSource::Of(app()).LoadCached(c.userId(), platform::Owned(this, [this](CallbackResult, TexturePtr t) {
      if (t) curProfileTexture256 = std::move(t);
    }));
    return;
  }
  // The counts differ, so the device copy is not consulted, and the fresh photo is saved for next
  // time.
  StartDownload(false, true);
  entry->profileImgCount = count;
  friends->SaveFriendData(*entry);
}

// Tries the cheap answers first: no photo, the own photo, the one in memory. These call back
// before the method returns. A player without a photo gets SUCCESS with a null texture, so callers
// must test the texture as well as the result.
void CharProfileManager::TryToLoadProfile(ProfileCallback callback) {
  const world::Character* c = character.get();
  if (!c || c->worldCharInfo().profileImgCount == 0) {
    callback(CallbackResult::SUCCESS, nullptr);
    return;
  }
  if (IsOwnAvatar()) {
    if (const User* user = User::Instance()) curProfileTexture256 = user->profileTexture;
    callback(CallbackResult::SUCCESS, curProfileTexture256);
    return;
  }
  if (curProfileTexture256) {
    callback(CallbackResult::SUCCESS, curProfileTexture256);
    return;
  }
  loadProfile.push_back(std::move(callback));
  // A request made during a download just joins the list: three in a row cost one download and get
  // three answers.
  if (!downloading_) StartDownload(true, false);
}

void CharProfileManager::StartDownload(bool checkCache, bool cacheResult) {
  const world::Character* c = character.get();
  if (!c) return;
  // Raised before the request, since an answer given from inside Download would lower it, and
  // raising it afterwards would leave it stuck.
  downloading_ = true;
  ProfilePhotoSource::Of(app()).Download(
      c->userId(), checkCache, platform::Owned(this, [this, cacheResult](CallbackResult result, TexturePtr texture) {
        OnDownloaded(result, std::move(texture), cacheResult);
      }));
}

void CharProfileManager::OnDownloaded(CallbackResult result, TexturePtr texture, bool cacheResult) {
  // Lowered before the callbacks run, or one that asks again would wait for a download that has
  // already ended.
  downloading_ = false;
  curProfileTexture256 = texture;
  const world::Character* c = character.get();
  if (cacheResult && result == CallbackResult::SUCCESS && texture && c)
    ProfilePhotoSource::Of(app()).SaveCached(c->userId(), texture);
  // Callbacks may ask again (a failed download starts anew), so the list is taken first.
  std::vector<ProfileCallback> waiting = std::move(loadProfile);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly before callbacks
  // can add to it.
  loadProfile.clear();
  for (ProfileCallback& cb : waiting) cb(result, texture);
}

}  // namespace brisora
