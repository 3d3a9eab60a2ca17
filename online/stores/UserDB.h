#pragma once
// The store of the player's record users/<uid>: found by searching the user instances from the
// remembered one, written whole at start and child by child afterwards, guarded against a second
// login of a linked account, moved to a new user id when a guest links the games-service account.
// A failed read is tried kReadTries times; when an instance never answers and none holds the record
// the player may not be new, so the load warns and searches again once the warning is confirmed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/stores/BackendDB.h"
#include "records/online/CallbackResult.h"
#include "records/online/UserData.h"
#include "platform/cloud/ValueListener.h"
#include "platform/core/Behaviour.h"
#include "platform/data/Json.h"

namespace brisora {

class UserDB : public platform::Behaviour<UserDB, BackendDB> {
 public:
  using Json = platform::data::OrderedJson;
  using Parents = std::vector<std::string>;
  using LoadCallback = std::function<void(CallbackResult, const UserData*)>;

  static constexpr const char* USER_DATA_DB_NAME = "users";
  static constexpr const char* pTime = "pTime";
  static constexpr const char* heartCount = "heartCount";
  static constexpr const char* hashtagIdx = "hashtagIdx";
  static constexpr const char* profileImgCount = "profileImgCount";
  static constexpr const char* lState = "lState";
  static constexpr const char* kServerIndexKey = "UserServerIndex";

  // The user store the current App's backend manager wired; null before it exists and once it is gone.
  static UserDB* Current();

  std::vector<std::string> userServerList;
  std::string curUserServerURL;
  platform::cloud::DatabaseReference curUserDBReference;
  std::optional<UserData> userData;
  static constexpr int kReadTries = 3;  // reads of one instance before the search gives up on it
  float retrySeconds = 1.0f;            // between tries of a read that failed

  void InitBackendDB() override;
  void LoadData() override;
  void EnterHandleValueChanged() override;
  void SignOut() override;

  // SUCCESS with the record found, FAIL with none after choosing an instance for a new record,
  // NONE with none when an instance did not answer (the store is then left as it was).
  platform::Routine ProcessLoadUserData(std::string userId, LoadCallback callback);
  void SaveInitUserData();
  void SaveChildrenData(const std::string& name, Json value, const Parents& parents = {});
  void SaveChildrenDataJson(const std::string& name, std::string_view json, const Parents& parents);
  void SaveChildrenDataSetJson(const std::string& name, std::string_view json);
  void UpdateDB(const std::string& name, const Json& object);
  void RemoveDBData(const Parents& parents);
  // Moves the record to `toUser`: SUCCESS once the record is written under the new id (the old one
  // is then removed), EXIST when the new id already had a record (it becomes the player's record;
  // the guest record is kept), FAIL when the search could not finish or the write failed: the
  // record, the store's instance and "UserServerIndex" then stay as they were. A pending account
  // link (BackendAuthManager) is confirmed on SUCCESS and EXIST and abandoned on FAIL.
  void TransmitUserData(std::string toUser, std::function<void(CallbackResult)> callback);
  void StopRoutine() { StopAllCoroutines(); }

 private:
  // What a search of the instances found: the record and its instance, or none; `unanswered`
  // when some instance never answered, so that "none" does not mean a new player.
  struct SearchResult {
    std::optional<Json> record;
    int index = -1;
    bool unanswered = false;
  };

  platform::cloud::DatabaseReference UserRef(const Parents& parents = {}) const;
  // Points the store at instance `index` for `userId` and remembers it in "UserServerIndex".
  void UseInstance(int index, const std::string& userId);
  // Reads every instance once from `start` (wrapping) until one holds the record; the store is
  // not touched.
  platform::Routine SearchInstances(std::string userId, int start, SearchResult& out);
  platform::Routine ReadBounded(platform::cloud::DatabaseReference ref, std::optional<Json>& out, bool& answered);
  UserData LoadFound(const Json& record) const;
  void ShowSearchFailed();
  platform::Routine TransmitRoutine(std::string toUser, std::function<void(CallbackResult)> callback);
  void HandleLastJoinValueChanged(const platform::cloud::ValueChangedEvent& e);

  platform::cloud::ValueListener lastJoinListener_;
  platform::RoutineHandle loadRoutine_;
};

}  // namespace brisora
