#pragma once
// Profile photos from the backend: downloads through BackendStorageManager (which caps the bytes
// and pixels of a picture), the friends' copies through DataCacheManager. Without those managers
// every request is answered FAIL at once.

#include "world/portrait/ProfilePhotoSource.h"

namespace brisora {

class StorageProfilePhotos : public ProfilePhotoSource {
 public:
  void Download(const std::string& uid, bool checkCache, Callback done) override;
  void LoadCached(const std::string& uid, Callback done) override;
  void SaveCached(const std::string& uid, TexturePtr texture) override;
};

}  // namespace brisora
