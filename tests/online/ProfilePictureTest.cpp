/*
 * Follows profile pictures through upload, download, the local cache and the start of an App. The
 * storage manager moves PNG objects to and from the backend, while the cache manager keeps
 * textures in memory, PNG files in the data folder and a stored list of user ids. The tests break
 * one of these places at a time, by a failed request, a deleted or overwritten file or a prepared
 * list, and look at the others. Callbacks land in local variables, and frames are stepped until
 * they have answered.
 */
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "online/backend/BackendStorageManager.h"
#include "online/cache/DataCacheManager.h"
#include "records/online/LocalDataLoader.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Settings.h"

namespace brisora::test {
namespace {

namespace fs = std::filesystem;
using TexturePtr = std::shared_ptr<platform::render::Texture>;
using platform::render::Color32;

class Pictures : public OnlineFixture {
 protected:
  // A 256 x 256 picture whose every pixel depends on its place and `seed`.
  static TexturePtr Pattern(uint8_t seed) {
    // Red and green give the place, blue mixes in the seed and alpha is 255 - seed. With seed 7
    // the pixel at (1, 2) has blue 1 ^ 2 ^ 7 = 4 and alpha 248, so a flipped, swapped or
    // alpha-less copy shows up.
    auto t = platform::render::Texture::Create(256, 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        t->SetPixel(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y ^ seed),
                                  static_cast<uint8_t>(255 - seed)));
    return t;
  }
  // Compares size and pixels, not pointers. A null on either side gives false, so a file that
  // failed to load cannot pass as equal.
  static bool SamePicture(const TexturePtr& a, const TexturePtr& b) {
    return a && b && a->width() == b->width() && a->height() == b->height() && a->GetPixels32() == b->GetPixels32();
  }
  static TexturePtr FileTexture(const fs::path& file) {
    auto t = platform::render::Texture::Load(file);
    return t.ok() ? *t : nullptr;
  }
  static BackendStorageManager& Storage(platform::App& app) {
    platform::App::Scope s(app);
    return *BackendManager::Instance()->storageMgr;
  }
  static DataCacheManager& Cache(platform::App& app) {
    platform::App::Scope s(app);
    return *DataCacheManager::Instance();
  }
  static std::string Index(platform::App& app) {
    platform::App::Scope s(app);
    return LocalDataLoader::Instance().GetLocalStringData(DataCacheManager::DataCacheLocalKey);
  }
  static fs::path CacheFile(platform::App& app, const std::string& uid) {
    return app.config().dataDir / DataCacheManager::kFolderName / (uid + ".png");
  }
  // The backend keeps the object as a plain file, which lets tests read, replace or delete it
  // behind the storage manager's back.
  fs::path ObjectFile(const std::string& uid) const { return backendDir / "storage" / "Profile" / uid / "256.obj"; }

  // An App with the online tree whose cache has finished its start-up load; no sign-in.
  platform::App& CacheOnly(const fs::path& dataDir = {}) {
    platform::App& app = AddGame(dataDir, false);
    h.Step();
    // Tests look straight into the cache's list after this, so the start-up load must have ended
    // first.
    EXPECT_TRUE(RunUntilReal([&] { return Cache(app).initCachedData; }));
    return app;
  }

  CallbackResult Upload(platform::App& app, const std::string& uid, TexturePtr picture) {
    CallbackResult result = CallbackResult::NONE;
    {
      // The scope covers just the call. It closes before the wait, which steps frames through the
      // harness.
      platform::App::Scope s(app);
      Storage(app).SaveProfileImage(uid, std::move(picture), [&](CallbackResult r) { result = r; });
    }
    EXPECT_TRUE(RunUntilReal([&] { return result != CallbackResult::NONE; }));
    return result;
  }

  struct Answer {
    CallbackResult result = CallbackResult::NONE;
    TexturePtr texture;
    bool answered() const { return result != CallbackResult::NONE; }
  };
  // The callback holds a reference, so the Answer must outlive the request.
  static DataCacheManager::TextureCallback Into(Answer& a) {
    return [&a](CallbackResult r, TexturePtr t) {
      a.result = r;
      a.texture = std::move(t);
    };
  }
  Answer Download(platform::App& app, const std::string& uid, bool checkCache) {
    Answer a;
    {
      platform::App::Scope s(app);
      Storage(app).LoadProfileImages(uid, Into(a), checkCache);
    }
    EXPECT_TRUE(RunUntilReal([&] { return a.answered(); }));
    return a;
  }
  int StoredCount(const std::string& uid) {
    return Stored(UserAddress(RecordInstance(uid)), "users/" + uid + "/profileImgCount").get<int>();
  }
};

TEST_F(Pictures, UploadThenDownloadGivesTheSamePictureAndAFailedUploadStillCaches) {
  platform::App& app = BootGuest();
  const std::string uid = Player(app).userData.userId;
  const TexturePtr picture = Pattern(7);
  ASSERT_EQ(Upload(app, uid, picture), CallbackResult::SUCCESS);

  // Decoding the raw object proves the upload itself, independent of the download code tested
  // next.
  auto stored = platform::data::AtomicFile::ReadBytes(ObjectFile(uid));
  ASSERT_TRUE(stored.ok()) << stored.error();
  auto decoded = platform::render::Texture::Decode(*stored);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_TRUE(SamePicture(*decoded, picture)) << "the object is not the PNG of the picture";

  const Answer down = Download(app, uid, false);
  EXPECT_EQ(down.result, CallbackResult::SUCCESS);
  EXPECT_NE(down.texture, picture);  // a download, not the cached texture
  EXPECT_TRUE(SamePicture(down.texture, picture));
  EXPECT_TRUE(Cache(app).IsCaching(uid));
  EXPECT_TRUE(fs::exists(CacheFile(app, uid)));
  EXPECT_EQ(Index(app), "[\"" + uid + "\"]");

  const TexturePtr newer = Pattern(99);
  // Makes the next storage request for this path fail, which is the upload on the following line.
  backend->hooks().FailNext(platform::cloud::BackendHooks::kStorage, BackendStorageManager::ProfilePath(uid));
  EXPECT_EQ(Upload(app, uid, newer), CallbackResult::FAIL);
  h.Step(2);
  // The stored object must keep its old bytes after the failure, while memory and the cache file
  // below already hold the newer picture.
  EXPECT_EQ(*platform::data::AtomicFile::ReadBytes(ObjectFile(uid)), *stored);
  ASSERT_EQ(Cache(app).cachedDataDic.size(), 1u);
  EXPECT_EQ(Cache(app).cachedDataDic[0].second, newer);
  EXPECT_TRUE(SamePicture(FileTexture(CacheFile(app, uid)), newer));
}

// Another player's picture is refused cleanly when it is too many bytes (before decoding), too many
// pixels (from its header) or no picture at all.
TEST_F(Pictures, OversizedOrUndecodablePicturesAreRefused) {
  platform::App& app = BootGuest();
  const std::string uid = Player(app).userData.userId;
  ASSERT_EQ(Upload(app, uid, Pattern(3)), CallbackResult::SUCCESS);
  auto noise = platform::render::Texture::Create(600, 600);
  // A fixed seed gives the same noise in each run. Noise hardly compresses, so the PNG of 600 x
  // 600 pixels stays large; the assertion below confirms that it passes the byte cap.
  uint32_t seed = 1;
  for (auto& px : std::span(noise->mutableTopDownData(), 600 * 600)) {
    seed = seed * 1664525u + 1013904223u;
    px = Color32(static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8), 255);
  }
  struct Case {
    const char* what;
    platform::data::Bytes bytes;
  } cases[] = {
      {"more bytes than the cap", noise->EncodeToPNG()},
      {"more pixels than the cap", platform::render::Texture::Create(2048, 2048)->EncodeToPNG()},
      {"not a picture", platform::data::Bytes(5000, 0x5A)},
  };
  ASSERT_GT(cases[0].bytes.size(), DataCacheManager::kMaxPictureBytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Writing the object file directly skips the upload code, so the download has to do the
    // refusing.
    ASSERT_TRUE(platform::data::AtomicFile::Write(ObjectFile(uid), platform::data::ByteSpan(c.bytes)).ok());
    // The cache is left out here because it still holds the picture uploaded above and could
    // answer in place of the object.
    const Answer a = Download(app, uid, false);
    EXPECT_EQ(a.result, CallbackResult::FAIL);
    EXPECT_FALSE(a.texture);
  }
}

TEST_F(Pictures, OwnPictureAtStartComesFromTheCacheAndWithoutAnyCopyTheCountBecomesZero) {
  platform::App& first = BootGuest();
  const std::string uid = Player(first).userData.userId;
  const fs::path dataDir = first.config().dataDir;
  ASSERT_EQ(Upload(first, uid, Pattern(3)), CallbackResult::SUCCESS);
  // Sets a count of 2 in the stored record, so that the next start has a picture to look for and a
  // changed count can be told apart.
  ASSERT_TRUE(backend->AdminSet(UserAddress(RecordInstance(uid)), "users/" + uid + "/profileImgCount", 2).ok());
  h.RemoveApp(first);
  ASSERT_TRUE(fs::remove(ObjectFile(uid)));  // any download now fails

  platform::App& cached = BootGuest(dataDir);
  EXPECT_TRUE(SamePicture(Player(cached).profileTexture, Pattern(3)));
  EXPECT_EQ(Player(cached).userData.profileImgCount, 2);
  EXPECT_EQ(StoredCount(uid), 2);
  {
    // With the object deleted and the cache entry gone, the third start on the same data folder
    // finds no copy. It must then write 0 both in memory and in the backend record.
    platform::App::Scope s(cached);
    Cache(cached).RemoveCache(uid);
  }
  h.RemoveApp(cached);

  platform::App& bare = BootGuest(dataDir);
  EXPECT_FALSE(Player(bare).profileTexture);
  EXPECT_EQ(Player(bare).userData.profileImgCount, 0);
  EXPECT_EQ(StoredCount(uid), 0);
}

TEST_F(Pictures, ADownloadGivesUpAfterTenSecondsWithoutAnAnswer) {
  platform::App& app = BootGuest();
  const std::string uid = Player(app).userData.userId;
  // An hour of delay is far beyond the frames stepped below, so the answer can come from the time
  // limit alone.
  backend->hooks().SetLatencySeconds(3600);
  Answer a;
  {
    platform::App::Scope s(app);
    Storage(app).LoadProfileImages(uid, Into(a), false);
  }
  const int64_t start = app.clock().unscaledTimeUs();
  // Bounds the loop if no answer comes: at 60 frames a second, 700 frames are about 11.7 seconds,
  // enough to pass the 10-second limit.
  for (int frame = 0; frame < 700 && !a.answered(); ++frame) h.Step();
  const double waited = (app.clock().unscaledTimeUs() - start) / 1e6;
  backend->hooks().ClearLatency();
  EXPECT_EQ(a.result, CallbackResult::FAIL);
  EXPECT_FALSE(a.texture);
  EXPECT_GE(waited, 10.0);
  // Leaves two and a half frames of slack, about 0.04 seconds, because the limit is noticed on a
  // frame and not between frames.
  EXPECT_LE(waited, 10.0 + 2.5 / 60);
}

TEST_F(Pictures, UserIdsThatAreNoSingleKeyAreRefusedBeforeAnyPathIsMade) {
  platform::App& app = CacheOnly();
  const fs::path bait = app.config().dataDir / "x.png";  // what "../x" would reach from the cache folder
  ASSERT_TRUE(Pattern(1)->SavePNG(bait).ok());
  // Covers path steps, separators, dots, spaces, a line break, a non-ASCII letter, an empty id and
  // one of 129 characters.
  const std::vector<std::string> unsafe{"../x", "..", "a/b", "", "x.png", "a#b", "a\nb",
                                       "a b", "a\\b", "~x", "\xc3\xa9", std::string(129, 'a')};
  for (const std::string& bad : unsafe) {
    SCOPED_TRACE(bad);
    platform::App::Scope s(app);
    Answer cached, loaded;
    CallbackResult saved = CallbackResult::NONE;
    Cache(app).LoadCacheData(bad, Into(cached));
    Storage(app).LoadProfileImages(bad, Into(loaded), true);
    Storage(app).SaveProfileImage(bad, Pattern(2), [&](CallbackResult r) { saved = r; });
    Cache(app).SaveCacha(bad, Pattern(2));
    // For "../x" a removal that built the path would delete the bait, and the save above it would
    // overwrite it. The picture check after the loop catches both.
    Cache(app).RemoveCache(bad);
    EXPECT_EQ(cached.result, CallbackResult::FAIL);  // answered before any frame: nothing was read
    EXPECT_EQ(loaded.result, CallbackResult::FAIL);
    EXPECT_EQ(saved, CallbackResult::FAIL);
  }
  h.Step(5);
  EXPECT_TRUE(SamePicture(FileTexture(bait), Pattern(1)));
  EXPECT_TRUE(Cache(app).cachedDataDic.empty());
  EXPECT_EQ(Index(app), "");
  // No upload may have created even the folder for profile objects.
  EXPECT_FALSE(fs::exists(backendDir / "storage" / "Profile"));
  std::vector<fs::path> pngs;
  for (const auto& e : fs::recursive_directory_iterator(app.config().dataDir))
    if (e.path().extension() == ".png") pngs.push_back(e.path());
  // Searching the whole data folder also finds a file written to an unexpected place; the bait
  // must be the sole PNG.
  EXPECT_EQ(pngs, std::vector<fs::path>{bait});
}

TEST_F(Pictures, SavesAndRemovalsKeepMemoryFilesAndTheStoredListInStepAcrossARestart) {
  platform::App& app = CacheOnly();
  const fs::path dataDir = app.config().dataDir;
  const TexturePtr amyOld = Pattern(1), bob = Pattern(2), amy = Pattern(3);
  {
    platform::App::Scope s(app);
    Cache(app).SaveCacha("amy", amyOld);
    Cache(app).SaveCacha("bob", bob);
    // Saving an id again replaces its picture in place: amy stays first and the list holds two
    // names, not three.
    Cache(app).SaveCacha("amy", amy);
  }
  h.Step(2);
  EXPECT_EQ(Index(app), R"(["amy","bob"])");
  ASSERT_EQ(Cache(app).cachedDataDic.size(), 2u);
  EXPECT_EQ(Cache(app).cachedDataDic[0].second, amy);
  EXPECT_TRUE(SamePicture(FileTexture(CacheFile(app, "amy")), amy));

  Answer gone;
  {
    platform::App::Scope s(app);
    Cache(app).RemoveCache("amy");
    Cache(app).LoadCacheData("amy", Into(gone));
  }
  // No frame has run since the removal, so the stored list, memory and the file must already
  // agree.
  EXPECT_EQ(Index(app), R"(["bob"])");
  EXPECT_FALSE(Cache(app).IsCaching("amy"));
  EXPECT_FALSE(fs::exists(CacheFile(app, "amy")));
  ASSERT_TRUE(RunUntilReal([&] { return gone.answered(); }));
  EXPECT_EQ(gone.result, CallbackResult::FAIL);
  h.RemoveApp(app);

  // A new App on the same folder rebuilds its memory from the stored list and the files.
  platform::App& again = CacheOnly(dataDir);
  ASSERT_EQ(Cache(again).cachedDataDic.size(), 1u);
  EXPECT_EQ(Cache(again).cachedDataDic[0].first, "bob");
  Answer fromMemory;
  {
    platform::App::Scope s(again);
    Cache(again).LoadCacheData("bob", Into(fromMemory));
  }
  EXPECT_EQ(fromMemory.result, CallbackResult::SUCCESS);  // at once, no frame needed
  EXPECT_TRUE(SamePicture(fromMemory.texture, bob));
}

TEST_F(Pictures, StartUpLoadEndsWhateverTheStoredListHolds) {
  struct Case {
    const char* index;
    std::vector<std::string> loaded;
  };
  // In the last list 1 is not a string, "../x" is not a valid id although x.png exists there,
  // "ghost" has no file, and the second "bob" is a duplicate. One picture is left to load.
  const std::vector<Case> cases = {
      {"", {}},
      {"not json", {}},
      {R"({"bob":1})", {}},
      {R"([1, "../x", "ghost", "bob", "bob"])", {"bob"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const fs::path dir = h.NewTempDir();
    ASSERT_TRUE(Pattern(5)->SavePNG(dir / DataCacheManager::kFolderName / "bob.png").ok());
    ASSERT_TRUE(Pattern(6)->SavePNG(dir / "x.png").ok());
    {
      // The settings file must be on disk before the App starts, since the cache reads its list
      // during start-up.
      platform::data::Settings onDisk(dir / "settings.json");
      onDisk.SetString(DataCacheManager::DataCacheLocalKey, c.index);
      ASSERT_TRUE(onDisk.Save().ok());
    }
    platform::App& app = CacheOnly(dir);
    std::vector<std::string> ids;
    for (const auto& [uid, texture] : Cache(app).cachedDataDic) ids.push_back(uid);
    EXPECT_EQ(ids, c.loaded);
    if (!ids.empty()) {
      EXPECT_TRUE(SamePicture(Cache(app).cachedDataDic[0].second, Pattern(5)));
    }
    h.RemoveApp(app);
  }
}

}  // namespace
}  // namespace brisora::test
