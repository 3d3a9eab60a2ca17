#pragma once
// The name tag and profile photo of one world avatar. Added to the avatar prefab with AddTo (the
// tag hangs in a world-space canvas at the avatar's name-tag height); started when the avatar is
// created on this client. The photo is fetched at most once per successful download and kept
// while the avatar lives: requests made while a download runs wait for it and are all answered,
// in order, when it ends. Friends' photos come from the device cache while their count holds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "platform/rooms/NetworkInstantiateTarget.h"
#include "records/online/CallbackResult.h"

namespace brisora {

namespace world {
class Character;
}
class ProfileInfoPanel;

class CharProfileManager : public platform::Behaviour<CharProfileManager>,
                           public platform::rooms::NetworkInstantiateTarget {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using ProfileCallback = std::function<void(CallbackResult, TexturePtr)>;

  static constexpr float kCanvasScale = 0.02f;
  static constexpr const char* kSortingLayer = "CHARACTER_ACCESORRY";
  static constexpr int kSortingOrder = 29000;  // under the chat balloons

  platform::Weak<world::Character> character;
  TexturePtr curProfileTexture256;
  platform::Weak<ProfileInfoPanel> profileInfoPanel;
  std::vector<ProfileCallback> loadProfile;

  // The avatar's name tag canvas at its "profileInfoTr" anchor, and this component on `root`.
  static void AddTo(platform::GameObject& root);
  static CharProfileManager* Of(const world::Character& c);

  void OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) override;
  void InitCharProfileMgr(world::Character& c);
  void TryToLoadProfile(ProfileCallback callback);
  bool IsDownloading() const { return downloading_; }

 private:
  bool IsOwnAvatar() const;
  void LoadFriendPhoto(world::Character& c);
  void StartDownload(bool checkCache, bool cacheResult);
  void OnDownloaded(CallbackResult result, TexturePtr texture, bool cacheResult);

  bool downloading_ = false;
};

}  // namespace brisora
