#pragma once
// The device copy of profile pictures: user id to texture in memory, one "<user id>.png" per
// picture in the cache folder of the data folder, and the list of cached ids in stored settings.
// The first live instance loads the listed pictures at start; saves and folder loads wait for that,
// answers from memory do not. User ids name files here, so only single database keys are taken.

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

  // A user id that may become a file or storage name: one database key (no '.', '/', ...).
  static bool IsSafeUserId(std::string_view uid);
  // The texture of a picture answer; null when the request failed.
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
