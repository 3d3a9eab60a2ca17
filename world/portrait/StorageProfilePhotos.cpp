/*
 * Forwards photo requests to the backend's storage or the device cache, looking the manager up at
 * each call instead of keeping a pointer to it.
 */
#include "world/portrait/StorageProfilePhotos.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BackendStorageManager.h"
#include "online/cache/DataCacheManager.h"

namespace brisora {

void StorageProfilePhotos::Download(const std::string& uid, bool checkCache, Callback done) {
  BackendManager* backend = BackendManager::Instance();
  BackendStorageManager* storage = backend ? backend->storageMgr.get() : nullptr;
  // Covers a missing backend and a backend without storage; the callback then runs before this
  // call returns.
  if (!storage) {
    done(CallbackResult::FAIL, nullptr);
    return;
  }
  storage->LoadProfileImages(uid, std::move(done), checkCache);
}

void StorageProfilePhotos::LoadCached(const std::string& uid, Callback done) {
  DataCacheManager* cache = DataCacheManager::Instance();
  if (!cache) {
    done(CallbackResult::FAIL, nullptr);
    return;
  }
  cache->LoadCacheData(uid, std::move(done));
}

void StorageProfilePhotos::SaveCached(const std::string& uid, TexturePtr texture) {
  // Without a cache the photo is dropped silently, since saving has no callback to answer.
  if (DataCacheManager* cache = DataCacheManager::Instance()) cache->SaveCacha(uid, std::move(texture));
}

}  // namespace brisora
