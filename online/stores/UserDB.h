#pragma once
// The store of the player's record users/<uid>: found by searching the user instances from the
// remembered one, read into a UserData, written whole at start and child by child afterwards,
// guarded against a second login of a linked account, and moved to a new user id when a guest
// links the games-service account.
//
// A read that fails is not "no record": it is tried again until the instance answers, so a
// returning player is never taken for a new one because the backend did not answer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/backend/BackendDB.h"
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

  // The user store of the current App's backend tree; null before it exists.
  static UserDB* Current();

  std::vector<std::string> userServerList;
  std::string curUserServerURL;
  platform::cloud::DatabaseReference curUserDBReference;
  std::optional<UserData> userData;
  float retrySeconds = 1.0f;  // between tries of a read that failed

  void InitBackendDB() override;
  void LoadData() override;
  void EnterHandleValueChanged() override;
  void SignOut() override;

  platform::Routine ProcessLoadUserData(std::string userId, LoadCallback callback);
  void SaveInitUserData();
  void SaveChildrenData(const std::string& name, Json value, const Parents& parents = {});
  void SaveChildrenDataJson(const std::string& name, std::string_view json, const Parents& parents);
  void SaveChildrenDataSetJson(const std::string& name, std::string_view json);
  void UpdateDB(const std::string& name, const Json& object);
  void RemoveDBData(const Parents& parents);
  // Moves the record to `toUser`: SUCCESS once the record is written under the new id (the old one
  // is then removed), FAIL when that write fails (the old record stays), EXIST when the new id
  // already had a record (it becomes the player's record; the guest record is kept).
  void TransmitUserData(std::string toUser, std::function<void(CallbackResult)> callback);
  void StopRoutine() { StopAllCoroutines(); }

 private:
  platform::cloud::DatabaseReference UserRef(const Parents& parents = {}) const;
  void UseInstance(int index, const std::string& userId);
  platform::Routine ReadUntilAnswered(platform::cloud::DatabaseReference ref, std::optional<Json>& out);
  platform::Routine TransmitRoutine(std::string toUser, std::function<void(CallbackResult)> callback);
  void HandleLastJoinValueChanged(const platform::cloud::ValueChangedEvent& e);

  platform::cloud::ValueListener lastJoinListener_;
};

}  // namespace brisora
