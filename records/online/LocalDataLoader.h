#pragma once
// The wrapper of the device's stored settings: typed getters with fixed defaults and setters that
// save at once (the store writes on its own thread, so a save costs the main loop a snapshot of
// the small values), plus the key names several screens share. Booleans are stored as 0/1.

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brisora {

class LocalDataLoader {
 public:
  static LocalDataLoader& Instance();

  // Within a batch the writes of a group reach the file once, when the outermost batch ends.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  static constexpr const char* serverDailyReward = "serverDailyReward";
  static constexpr const char* userDailyRewardState = "dailyRewardState";
  static constexpr const char* reviewed = "reviewed";
  static constexpr const char* reviewCount = "reviewCount";
  static constexpr const char* givenHeartList = "givenHeartList";
  static constexpr const char* opendDailyReward = "opendDailyReward";
  static constexpr const char* dailyOpenCount = "dailyOpenCount";
  static constexpr const char* appOpenCount = "appOpenCount";
  static constexpr const char* friendRequestList = "friendRequestList";
  static constexpr const char* myFriendRequestList = "myFriendRequestList";
  static constexpr const char* benData = "benData";
  static constexpr const char* blocked = "blocked";
  static constexpr const char* WATCHED_SALEPACKAGE_BEGINNER_IDX = "WATCHED_SALEPACKAGE_BEGINNER_IDX";
  static constexpr const char* EXPIRED_BEGINNER_IDX = "EXPIRED_BEGINNER_IDX";
  static constexpr const char* WATCHED_RECOMMEND_PACKAGE = "WATCHED_RECOMMEND_PACKAGE";
  static constexpr const char* FIRST_OPEN_TIME = "FIRST_OPEN_TIME";
  static constexpr const char* PROFILE_PATH = "PROFILE_PATH";

  void SaveLocalData(std::string_view key, int value);
  void SaveLocalData(std::string_view key, bool value);
  void SaveLocalData(std::string_view key, std::string_view value);
  void SaveLocalData(std::string_view key, const char* value) { SaveLocalData(key, std::string_view(value)); }
  // A large text given in shared pieces (only the pieces that changed need making anew).
  using TextPiece = std::shared_ptr<const std::string>;
  void SaveLocalText(std::string_view key, std::vector<TextPiece> pieces);
  // The stored text without a copy and without waiting on the main thread: a large text may
  // still be read from its file when the app starts. Null when the key holds no text.
  std::shared_future<TextPiece> GetLocalTextAsync(std::string_view key) const;
  int GetLocalIntigerData(std::string_view key) const;
  // Adds one to a stored counter, which stays at the largest int instead of overflowing.
  void CountLocalData(std::string_view key);
  bool GetLocalBooleanData(std::string_view key) const;
  std::string GetLocalStringData(std::string_view key) const;
  void DeleteLocal(std::string_view key);
  void DeleteAllLocalData();

 private:
  void Save();
  int batchDepth_ = 0;
};

}  // namespace brisora
