/*
 * Keeps profile pictures in three places: a list in memory, PNG files in a folder, and a saved
 * list of user ids that tells the next start which files to load. Start claims the singleton and
 * loads the listed pictures, after which initCachedData becomes true; saves and file lookups wait
 * for that flag. LoadCacheData answers from memory first and from the file second. Loading, saving
 * and removing check the user id before it becomes part of a file name.
 */
#include "online/cache/DataCacheManager.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "records/online/LocalDataLoader.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/http/Http.h"

namespace brisora {

namespace {
std::string PngName(const std::string& uid) { return uid + ".png"; }
}  // namespace

DataCacheManager* DataCacheManager::Instance() {
  return platform::App::CurrentSingleton<DataCacheManager>();
}

void DataCacheManager::Start() {
  // The result is kept because a duplicate must neither load the cache nor release the claim of
  // the real instance.
  isInstance_ = app().services().ClaimSingleton(this);
  if (isInstance_) InitDataCache();
}

void DataCacheManager::OnDestroy() {
  if (isInstance_) app().services().ReleaseSingleton(this);
}

bool DataCacheManager::IsSafeUserId(std::string_view uid) {
  if (uid.empty() || uid.size() > kMaxUserIdLength) return false;
  // Dots and slashes are refused because the id becomes a file name: "aB3_-" passes, while "../x"
  // would lead out of the folder.
  return std::all_of(uid.begin(), uid.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

platform::http::Options DataCacheManager::PictureLimits() {
  platform::http::Options options;
  options.maxBytes = kMaxPictureBytes;
  options.maxPixels = kMaxPicturePixels;
  return options;
}

DataCacheManager::TexturePtr DataCacheManager::TextureOf(const platform::http::Response& response) {
  if (!response.ok() || !response.picture) return nullptr;
  const platform::http::Picture& p = *response.picture;
  static_assert(sizeof(platform::render::Color32) == 4);
  // Widened before multiplying: 70000 x 70000 is 4,900,000,000, which does not fit in 32 bits.
  const int64_t pixels = static_cast<int64_t>(p.width) * p.height;
  // The exact size test protects the memcpy below: a 256 x 256 picture must bring 262,144 bytes,
  // four per pixel.
  if (p.width <= 0 || p.height <= 0 || pixels > kMaxPicturePixels || p.rgba.size() != static_cast<size_t>(pixels) * 4)
    return nullptr;
  auto texture = platform::render::Texture::Create(p.width, p.height);
  std::memcpy(texture->mutableTopDownData(), p.rgba.data(), p.rgba.size());
  return texture;
}

std::string DataCacheManager::FolderPath() const {
  const std::string built = app().config().dataDir.string() + "/" + kFolderName + "/";
  // Cuts the text at its last slash, so a folder X under /data is built as "/data/X/" and returned
  // as "/data/X".
  return built.substr(0, built.rfind('/'));
}

std::string DataCacheManager::PathForDocumentsFile(const std::string& fileName) const {
  return (std::filesystem::path(FolderPath()) / fileName).string();
}

std::string DataCacheManager::FileUrl(const std::string& uid) const { return "file://" + PathForDocumentsFile(PngName(uid)); }

// A linear search over a vector, which keeps the ids in the order they were added. The iterator
// must be used at once, as adding or erasing an entry can invalidate it.
std::vector<DataCacheManager::Entry>::iterator DataCacheManager::Find(const std::string& uid) {
  return std::find_if(cachedDataDic.begin(), cachedDataDic.end(), [&](const Entry& e) { return e.first == uid; });
}

bool DataCacheManager::IsCaching(const std::string& uid) const {
  return std::any_of(cachedDataDic.begin(), cachedDataDic.end(), [&](const Entry& e) { return e.first == uid; });
}

void DataCacheManager::InitDataCache() {
  CheckExistFolder();
  StartCoroutine(LoadCachedPictures());
}

void DataCacheManager::CheckExistFolder() const {
  std::error_code ec;
  // A folder that already exists is no error, so this can run again before each save.
  std::filesystem::create_directories(FolderPath(), ec);
  if (ec) platform::Log::Warning("cache folder not created: " + ec.message());
}

platform::Routine DataCacheManager::LoadCachedPictures() {
  // An empty or unreadable list is an empty cache.
  auto parsed = platform::data::JsonParse(LocalDataLoader::Instance().GetLocalStringData(DataCacheLocalKey));
  if (parsed.ok() && parsed.value().is_array()) {
    for (const auto& element : parsed.value()) {
      if (!element.is_string() || !IsSafeUserId(element.get<std::string>())) continue;
      const std::string uid = element.get<std::string>();
      platform::Log::Debug("cached picture " + uid);
      TexturePtr texture;
      // Needs true: with false LoadTexture would wait for initCachedData, which is only set after
      // this loop, and neither would ever finish.
      platform::Routine load = LoadTexture(FileUrl(uid), true, texture);
      co_await std::move(load);
      // A picture that fails to load is left out of memory, and an id listed twice is kept once:
      // a, b, a gives a, b.
      if (texture && Find(uid) == cachedDataDic.end()) cachedDataDic.emplace_back(uid, std::move(texture));
    }
  }
  // Reached for an empty or unreadable list as well; otherwise waiting saves and lookups would
  // never go on.
  initCachedData = true;
}

// The result goes into out after a wait, so the caller's variable must live until this routine has
// ended. Both callers await it.
platform::Routine DataCacheManager::LoadTexture(std::string url, bool init, TexturePtr& out) {
  if (!init) co_await platform::WaitUntil([this] { return initCachedData; });
  // The file is read through the HTTP client by its file address, so the same size limits hold as
  // for a download.
  platform::http::RequestHandle request = platform::http::Http::Of(app()).GetPicture(url, {}, PictureLimits());
  co_await platform::WaitUntil([&request] { return request->done(); });
  out = TextureOf(request->response());
  request.reset();
}

platform::Routine DataCacheManager::ProcessLoadTexture(std::string url, TextureCallback callback, bool init) {
  TexturePtr texture;
  platform::Routine load = LoadTexture(std::move(url), init, texture);
  co_await std::move(load);
  callback(texture ? CallbackResult::SUCCESS : CallbackResult::FAIL, texture);
}

void DataCacheManager::LoadCacheData(const std::string& userId, TextureCallback callback) {
  if (!IsSafeUserId(userId)) {
    callback(CallbackResult::FAIL, nullptr);
    return;
  }
  if (auto it = Find(userId); it != cachedDataDic.end()) {
    callback(CallbackResult::SUCCESS, it->second);
    return;
  }
  // With false the file is read only after the start-up load, and the callback then comes later
  // rather than within this call.
  StartCoroutine(ProcessLoadTexture(FileUrl(userId), std::move(callback), false));
}

void DataCacheManager::SaveCacha(const std::string& userId, TexturePtr texture) {
  if (!texture || !IsSafeUserId(userId)) {
    platform::Log::Warning("picture not cached: no texture or not a user id");
    return;
  }
  StartCoroutine(ProcessSaveCacha(userId, std::move(texture)));
}

platform::Routine DataCacheManager::ProcessSaveCacha(std::string userId, TexturePtr texture) {
  // Saving earlier would be harmful: SaveIndex writes the list from memory, and ids whose pictures
  // were not loaded yet would drop out of it.
  co_await platform::WaitUntil([this] { return initCachedData; });
  // Replaces the picture of a known id in its place, so no id appears twice. The texture is
  // copied, not moved, because SavePNG still needs it.
  if (auto it = Find(userId); it != cachedDataDic.end()) it->second = texture;
  else cachedDataDic.emplace_back(userId, texture);
  CheckExistFolder();
  // A failed write is only logged; the picture stays usable in memory and its id still goes into
  // the list.
  if (auto st = texture->SavePNG(PathForDocumentsFile(PngName(userId))); !st.ok())
    platform::Log::Warning("cached picture not written: " + st.error());
  SaveIndex();
}

void DataCacheManager::SaveIndex() const {
  platform::data::OrderedJson ids = platform::data::OrderedJson::array();
  for (const Entry& e : cachedDataDic) ids.push_back(e.first);
  LocalDataLoader::Instance().SaveLocalData(DataCacheLocalKey, platform::data::JsonDump(ids));
}

// Edits the saved list instead of writing it from memory, which may still be incomplete during
// start-up. With a, b, c saved and only a loaded, removing b leaves a, c; a list from memory would
// lose c.
void DataCacheManager::DropFromIndex(const std::string& uid) const {
  LocalDataLoader& local = LocalDataLoader::Instance();
  auto parsed = platform::data::JsonParse(local.GetLocalStringData(DataCacheLocalKey));
  if (!parsed.ok() || !parsed.value().is_array()) return;
  platform::data::OrderedJson kept = platform::data::OrderedJson::array();
  for (const auto& element : parsed.value())
    if (element != uid) kept.push_back(element);
  // Equal sizes mean that the id was not listed, so nothing is written.
  if (kept.size() != parsed.value().size()) local.SaveLocalData(DataCacheLocalKey, platform::data::JsonDump(kept));
}

void DataCacheManager::RemoveCache(const std::string& uid) {
  if (!IsSafeUserId(uid)) return;
  if (auto it = Find(uid); it != cachedDataDic.end()) cachedDataDic.erase(it);
  std::error_code ec;
  // With ec given, a failed removal throws nothing, and a file that does not exist is no error.
  std::filesystem::remove(PathForDocumentsFile(PngName(uid)), ec);
  DropFromIndex(uid);
}

}  // namespace brisora
