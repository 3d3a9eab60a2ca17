/*
 * Moves profile pictures between the device cache, the cloud storage and the player. A load tries
 * the cache if asked, then runs a coroutine that gets a download address and fetches the picture,
 * both against one deadline. A save hands the picture to the cache and then uploads it. Results
 * come through callbacks, which may run before the call returns, as with a refused id or a picture
 * already in memory.
 */
#include "online/backend/BackendStorageManager.h"

#include <algorithm>
#include <chrono>

#include "online/cache/DataCacheManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Weak.h"
#include "platform/http/Http.h"

namespace brisora {

void BackendStorageManager::InitStorageMgr() { storage = platform::cloud::StorageReference::At(""); }

std::string BackendStorageManager::ProfilePath(std::string_view userId) {
  return "Profile/" + std::string(userId) + "/256";
}

void BackendStorageManager::LoadInitData() {
  User* user = User::Instance();
  // Without a User the id is empty, which LoadProfileImages refuses at once; OnOwnPicture then
  // still runs and sets isInit.
  LoadProfileImages(
      user ? user->userData.userId : std::string(),
      [this](CallbackResult result, TexturePtr texture) { OnOwnPicture(result, std::move(texture)); }, true);
}

void BackendStorageManager::OnOwnPicture(CallbackResult result, TexturePtr texture) {
  if (User* user = User::Instance()) {
    if (result == CallbackResult::SUCCESS) {
      user->profileTexture = std::move(texture);
    } else {
      user->userData.profileImgCount = 0;
      // The value in memory is changed above in either case; the record follows only when a UserDB
      // is present.
      if (UserDB* db = UserDB::Current()) db->SaveChildrenData(UserDB::profileImgCount, 0);
    }
  }
  // Set after a failure too, because BackendManager's boot waits for it and a player without a
  // picture must still get through.
  isInit = true;
}

void BackendStorageManager::LoadProfileImages(const std::string& userId, TextureCallback callback, bool checkCache) {
  if (!DataCacheManager::IsSafeUserId(userId)) {
    platform::Log::Warning("profile picture refused: not a user id");
    callback(CallbackResult::FAIL, nullptr);
    return;
  }
  // A null cache stands for both cases, not asked for and not available; either way the storage is
  // asked directly.
  DataCacheManager* cache = checkCache ? DataCacheManager::Instance() : nullptr;
  if (!cache) {
    StartCoroutine(ProcessLoadProfileImage(userId, std::move(callback)));
    return;
  }
  // The cache may answer much later, when this manager is already gone. The weak pointer is tested
  // before the fallback starts; in that case a miss ends without a callback.
  platform::Weak<BackendStorageManager> self(this);
  cache->LoadCacheData(userId, [self, userId, callback = std::move(callback)](CallbackResult result, TexturePtr texture) {
    if (result == CallbackResult::SUCCESS) callback(result, std::move(texture));
    else if (self) self->StartCoroutine(self->ProcessLoadProfileImage(userId, callback));
  });
}

bool BackendStorageManager::Expired(int64_t deadlineUs) const { return app().clock().unscaledTimeUs() >= deadlineUs; }

platform::Routine BackendStorageManager::ProcessLoadProfileImage(std::string uId, TextureCallback callback) {
  platform::Log::Debug("ProcessLoadProfileImage " + uId);
  // One deadline covers both waits: started at 5,000,000 it is 15,000,000, so an address that
  // takes 4 s leaves 6 s for the picture.
  const int64_t deadline = app().clock().unscaledTimeUs() + kDownloadTimeoutUs;
  platform::cloud::Task<std::string> task = storage.Child(ProfilePath(uId)).GetDownloadUrlAsync();
  co_await platform::WaitUntil([&task, &deadline, this] { return task.IsCompleted() || Expired(deadline); });
  std::string url;
  if (task.IsCompletedSuccessfully()) url = task.Result();
  else if (task.IsCompleted()) platform::Log::Info("profile picture address: " + task.Error().message);
  else platform::Log::Info("profile picture address: no answer in time");
  TexturePtr texture;
  if (!url.empty()) {
    // HandleRequest writes its result into texture by reference, which works because this
    // coroutine stays suspended, with its locals alive, until the request is over.
    platform::Routine request = HandleRequest(std::move(url), deadline, texture);
    co_await std::move(request);
  }
  callback(texture ? CallbackResult::SUCCESS : CallbackResult::FAIL, texture);
}

platform::Routine BackendStorageManager::HandleRequest(std::string url, int64_t deadlineUs, TexturePtr& out) {
  platform::http::Options options = DataCacheManager::PictureLimits();
  // The floor of 1000 keeps the timeout at 1 ms or more. With 400 us left, the cast to
  // milliseconds would otherwise cut it to 0.
  const int64_t leftUs = std::max<int64_t>(deadlineUs - app().clock().unscaledTimeUs(), 1000);
  options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(leftUs));
  platform::http::RequestHandle request = platform::http::Http::Of(app()).GetPicture(url, {}, options);
  co_await platform::WaitUntil([&request, &deadlineUs, this] { return request->done() || Expired(deadlineUs); });
  // When the deadline passes first, the request is cancelled and out stays null, which the caller
  // turns into FAIL.
  if (request->done()) out = DataCacheManager::TextureOf(request->response());
  else request->Cancel();
  if (!out) platform::Log::Info("profile picture download failed");
  request.reset();
}

void BackendStorageManager::SaveProfileImage(const std::string& userId, TexturePtr texture, ResultCallback callback) {
  platform::Log::Debug("SaveProfileImage " + userId);
  if (!texture || !DataCacheManager::IsSafeUserId(userId)) {
    callback(CallbackResult::FAIL);
    return;
  }
  // Must come before the move below, which empties texture. Cache and upload share the same
  // picture.
  if (DataCacheManager* cache = DataCacheManager::Instance()) cache->SaveCacha(userId, texture);
  StartCoroutine(ProcessSaveProfileImage(userId, std::move(texture), std::move(callback)));
}

platform::Routine BackendStorageManager::ProcessSaveProfileImage(std::string userId, TexturePtr texture,
                                                                 ResultCallback callback) {
  platform::cloud::Task<> task = storage.Child(ProfilePath(userId)).PutBytesAsync(texture->EncodeToPNG());
  // This wait has no deadline, unlike the download: the callback comes only once the upload task
  // has completed.
  co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
  if (!task.IsCompletedSuccessfully()) {
    platform::Log::Info("profile picture upload: " + task.Error().message);
    callback(CallbackResult::FAIL);
    co_return;
  }
  callback(CallbackResult::SUCCESS);
}

}  // namespace brisora
