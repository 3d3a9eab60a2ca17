#pragma once
// The device copy of profile pictures: user id to texture in memory, one "<user id>.png" per
// picture in the cache folder of the data folder, and the list of cached ids in stored settings.
// The first live instance loads the listed pictures at start; saves and folder loads wait for that,
// answers from memory do not. User ids name files here, so only safe ids are taken (IsSafeUserId).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/http/Response.h"
#include "platform/render/Texture.h"

namespace brisora {

class DataCacheManager : public platform::Behaviour<DataCacheManager> {
 public:
  using TexturePtr = std::shared_ptr<platform::render::Texture>;
  using TextureCallback = std::function<void(CallbackResult, TexturePtr)>;
  using Entry = std::pair<std::string, TexturePtr>;

  static constexpr const char* DataCacheLocalKey = "DataCacheLocalKey";
  static constexpr const char* kFolderName = "velmo_cache_data";
  // Profile pictures are 256 px squares: anything far larger is refused before or after decoding.
  static constexpr size_t kMaxPictureBytes = 1u << 20;
  static constexpr int64_t kMaxPicturePixels = 1024 * 1024;
  static constexpr size_t kMaxUserIdLength = 128;

  static DataCacheManager* Instance();

  std::vector<Entry> cachedDataDic;  // in insertion order, which the stored list follows
  bool initCachedData = false;

  void Start() override;
  void OnDestroy() override;

  // SUCCESS with the texture from memory at once, else from the folder once the start-up load
  // is over (not kept in memory); FAIL when neither has it or the id is not a safe key.
  void LoadCacheData(const std::string& userId, TextureCallback callback);
  bool IsCaching(const std::string& uid) const;
  // Keeps the picture in memory, in the folder and in the stored list (after the start-up load).
  void SaveCacha(const std::string& userId, TexturePtr texture);
  // Forgets the picture: memory, file and stored list.
  void RemoveCache(const std::string& uid);
  std::string FolderPath() const;
  std::string PathForDocumentsFile(const std::string& fileName) const;

  // A user id that may become a file or storage name: 1 to 128 letters, digits, '-' or '_'.
  static bool IsSafeUserId(std::string_view uid);
  // Request options of a picture: the byte cap (before decoding) and the pixel cap.
  static platform::http::Options PictureLimits();
  // The texture of a picture answer; null when the request failed or the picture is too large.
  static TexturePtr TextureOf(const platform::http::Response& response);

 private:
  std::vector<Entry>::iterator Find(const std::string& uid);
  std::string FileUrl(const std::string& uid) const;
  void InitDataCache();
  void CheckExistFolder() const;
  void SaveIndex() const;
  void DropFromIndex(const std::string& uid) const;
  platform::Routine LoadCachedPictures();
  platform::Routine LoadTexture(std::string url, bool init, TexturePtr& out);
  platform::Routine ProcessLoadTexture(std::string url, TextureCallback callback, bool init);
  platform::Routine ProcessSaveCacha(std::string userId, TexturePtr texture);

  bool isInstance_ = false;
};

}  // namespace brisora
