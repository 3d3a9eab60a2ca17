#pragma once
// The backend's file storage as the game uses it: profile pictures, one 256 x 256 PNG per player
// at "Profile/<uid>/256". Loads the player's own picture at start (none: the picture count becomes
// 0 in the record), downloads other players' pictures (at most 10 s of unscaled time for the
// address and the picture together) and uploads the player's own, caching it first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "records/online/CallbackResult.h"
#include "platform/cloud/StorageReference.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Texture.h"

namespace brisora {

class BackendStorageManager : public platform::Behaviour<BackendStorageManager> {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using TextureCallback = std::function<void(CallbackResult, TexturePtr)>;
  using ResultCallback = std::function<void(CallbackResult)>;

  static constexpr int64_t kDownloadTimeoutUs = 10'000'000;

  platform::cloud::StorageReference storage;
  bool isInit = false;  // the own picture was tried at start, whatever came of it

  void InitStorageMgr();
  // Loads the own picture into User::profileTexture; sets isInit when the attempt is over.
  void LoadInitData();
  bool IsInit() const { return isInit; }
  void StopRoutine() { StopAllCoroutines(); }
  void BackendSignOut() { isInit = false; }

  // With `checkCache` the device copy first, then the storage. A download is not cached here.
  // FAIL without asking anything when `userId` is not a safe key.
  void LoadProfileImages(const std::string& userId, TextureCallback callback, bool checkCache);
  // Caches the picture, then uploads its PNG; FAIL when the upload fails (the cache keeps it).
  void SaveProfileImage(const std::string& userId, TexturePtr texture, ResultCallback callback);

  static std::string ProfilePath(std::string_view userId);

 private:
  void OnOwnPicture(CallbackResult result, TexturePtr texture);
  bool Expired(int64_t deadlineUs) const;
  platform::Routine ProcessLoadProfileImage(std::string uId, TextureCallback callback);
  platform::Routine HandleRequest(std::string url, int64_t deadlineUs, TexturePtr& out);
  platform::Routine ProcessSaveProfileImage(std::string userId, TexturePtr texture, ResultCallback callback);
};

}  // namespace brisora
