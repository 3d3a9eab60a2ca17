/*
 * Finds the player's record among several database instances and directs later writes to the
 * chosen one. UseInstance sets the references, so it must have run before the writing methods,
 * which build their path from dbReference and the current user's id and do not wait for the write
 * to finish. The account move uses the same search and, when it has to write a copy, switches
 * instance only once that is stored. A read without an answer is kept apart from a missing record,
 * because confusing them would start a new record for an existing player.
 */
#include "online/stores/UserDB.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/auth/BackendAuthManager.h"
#include "online/stores/DbInstances.h"
#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "records/online/UserRecordJson.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "util/GachaFunction.h"

namespace brisora {

using platform::cloud::DataSnapshot;
using platform::cloud::DatabaseReference;
using platform::cloud::Task;

namespace {
std::string SignedInUid() {
  BackendAuthManager* auth = BackendAuthManager::Current();
  return auth ? auth->UserId() : std::string();
}
// With no auth manager the player counts as anonymous, which keeps the second-login check silent.
bool SignedInAnonymous() {
  BackendAuthManager* auth = BackendAuthManager::Current();
  return !auth || auth->CheckIsAnonymous();
}
}  // namespace

UserDB* UserDB::Current() { return platform::App::CurrentSingleton<UserDB>(); }

void UserDB::InitBackendDB() { dbType = BackendDBType::USER; }

void UserDB::LoadData() {
  userServerList = DbInstances::UserServers(User::Instance() && User::Instance()->isTestMode);
  loaded = false;
  StopCoroutine(loadRoutine_);  // one search at a time
  loadRoutine_ = StartCoroutine(ProcessLoadUserData(SignedInUid(), [this](CallbackResult result, const UserData* found) {
    // `loaded` stays false here, so the load remains pending until a repeated search ends with a
    // record or a certain "none".
    if (result == CallbackResult::NONE) {
      ShowSearchFailed();
      return;
    }
    // `found` points at a local of the search routine, so the record is copied. Null stands for a
    // new player and empties userData.
    userData = found ? std::optional<UserData>(*found) : std::nullopt;
    loaded = true;
  }));
}

// The load waits behind the warning; its button searches again.
void UserDB::ShowSearchFailed() {
  PopUpManager::ShowPopUp(PopUpType::WORNING, this, LanguageManager::TranslateLanguage("popup_user_data_failed_title"),
                          LanguageManager::TranslateLanguage("popup_user_data_failed_contents"),
                          PopUpManager::Action([this] {
                            PopUpManager::ClosePopUp(PopUpType::WORNING);
                            LoadData();
                          }));
}

// `index` must lie within userServerList; it is not checked here. URL, root and user reference
// change together, and the stored index makes the next load begin its search at this instance.
void UserDB::UseInstance(int index, const std::string& userId) {
  curUserServerURL = userServerList[index];
  dbReference = DbInstances::RootOf(curUserServerURL);
  curUserDBReference = dbReference.Child(USER_DATA_DB_NAME).Child(userId);
  LocalDataLoader::Instance().SaveLocalData(kServerIndexKey, index);
}

// A read that succeeds on an absent node is an answer: `out` stays empty and `answered` is true.
// Failures alone are retried; with kReadTries 3 and retrySeconds 1.0 that makes three reads, with
// a one-second wait after the first and the second.
platform::Routine UserDB::ReadBounded(DatabaseReference ref, std::optional<Json>& out, bool& answered) {
  Task<DataSnapshot> task;
  for (int attempt = 1;; ++attempt) {
    task = ref.GetValueAsync();
    co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
    if (task.IsCompletedSuccessfully()) {
      if (task.Result().Exists()) out = task.Result().Value();
      answered = true;
      co_return;
    }
    platform::Log::Warning("user record read failed (" + ref.address() + ", try " + std::to_string(attempt) +
                           "): " + task.Error().message);
    if (attempt == kReadTries) break;
    co_await platform::WaitForSecondsRealtime(retrySeconds);
  }
  answered = false;
}

platform::Routine UserDB::SearchInstances(std::string userId, int start, SearchResult& out) {
  const int count = static_cast<int>(userServerList.size());
  for (int n = 0; n < count && !out.record; ++n) {
    // With three instances and start 2 the order is 2, 0, 1.
    const int i = (start + n) % count;
    bool answered = false;
    platform::Routine nested1 = ReadBounded(DbInstances::RootOf(userServerList[i]).Child(USER_DATA_DB_NAME).Child(userId),
                                            out.record, answered);
    co_await std::move(nested1);
    if (out.record) out.index = i;
    // Stays set even if later instances answer, since the record might be on this one. A record
    // found elsewhere still wins, because both callers test for it first.
    if (!answered) out.unanswered = true;
  }
}

UserData UserDB::LoadFound(const Json& record) const {
  UserData found = UserRecordJson::Load(record, SignedInUid(), platform::device::Device::Instance().uniqueId());
  platform::Log::Debug("user record found: " + found.userId);
  return found;
}

platform::Routine UserDB::ProcessLoadUserData(std::string userId, LoadCallback callback) {
  platform::Log::Debug("ProcessLoadUserData 1 " + userId);
  const int count = static_cast<int>(userServerList.size());
  if (count == 0) {
    platform::Log::Error("no user instances configured");
    co_return;
  }
  int start = LocalDataLoader::Instance().GetLocalIntigerData(kServerIndexKey);
  // The stored index may not fit the present list: 4 with three instances falls back to 0.
  if (start < 0 || start >= count) start = 0;
  SearchResult search;
  platform::Routine nested1 = SearchInstances(userId, start, search);
  co_await std::move(nested1);
  if (search.record) {
    UseInstance(search.index, userId);
    const UserData found = LoadFound(*search.record);
    callback(CallbackResult::SUCCESS, &found);
    co_return;
  }
  if (search.unanswered) {  // the record may be on the instance that did not answer
    platform::Log::Error("user record search: an instance did not answer; no instance chosen");
    callback(CallbackResult::NONE, nullptr);
    co_return;
  }
  // Reached only when every instance answered and none held the record, so drawing a place for a
  // new one cannot hide an existing one.
  UseInstance(app().random().RangeInt(0, count), userId);
  callback(CallbackResult::FAIL, nullptr);
}

// Parents {"a", "b"} lead to users/<id>/a/b. The id is read on each call, so after an account move
// the same methods write to the new record.
DatabaseReference UserDB::UserRef(const Parents& parents) const {
  const User* user = User::Instance();
  DatabaseReference ref = dbReference.Child(USER_DATA_DB_NAME).Child(user ? user->userData.userId : std::string());
  for (const auto& p : parents) ref = ref.Child(p);
  return ref;
}

void UserDB::SaveInitUserData() {
  const User* user = User::Instance();
  if (!user) return;
  UserRef().SetRawJsonValueAsync(platform::data::JsonDump(UserRecordJson::ParseUserData(user->userData)));
}

void UserDB::SaveChildrenData(const std::string& name, Json value, const Parents& parents) {
  UserRef(parents).Child(name).SetValueAsync(std::move(value));
}

void UserDB::SaveChildrenDataJson(const std::string& name, std::string_view json, const Parents& parents) {
  UserRef(parents).Child(name).SetRawJsonValueAsync(json);
}

void UserDB::SaveChildrenDataSetJson(const std::string& name, std::string_view json) {
  UserRef().Child(name).SetRawJsonValueAsync(json);
}

void UserDB::UpdateDB(const std::string& name, const Json& object) {
  UserRef().Child(name).SetRawJsonValueAsync(platform::data::JsonDump(object));
}

// With empty `parents` the path is the record itself, and the whole of it is removed.
void UserDB::RemoveDBData(const Parents& parents) { UserRef(parents).RemoveValueAsync(); }

// Listens below curUserDBReference, so an instance must have been chosen before this is called.
void UserDB::EnterHandleValueChanged() {
  lastJoinListener_ = curUserDBReference.Child("lastLoginTime").AddValueListener(this,
      [this](const platform::cloud::ValueChangedEvent& e) { HandleLastJoinValueChanged(e); });
}

void UserDB::SignOut() { lastJoinListener_.Remove(); }

void UserDB::HandleLastJoinValueChanged(const platform::cloud::ValueChangedEvent& e) {
  if (SignedInAnonymous()) return;
  if (e.databaseError) {
    platform::Log::Warning("UserDB args.DatabaseError.Message : " + e.databaseError->message);
    return;
  }
  const Json& v = e.snapshot.Value();
  if (!v.is_string() || v.get<std::string>().empty()) return;
  platform::data::DateTime stored;
  if (!GachaFunction::TryParseDateTime(v.get<std::string>(), stored)) return;
  const User* user = User::Instance();
  // A difference of 0 or less is this login or an earlier one. A stored time 5 seconds after
  // userLoginTime means a later login was recorded, and the warning appears.
  if (!user || stored.SecondsSince(user->userLoginTime) <= 0) return;
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_prevent_spam_title"),
                          LanguageManager::TranslateLanguage("popup_overlap_login_contents"),
                          PopUpManager::Action([] { platform::device::Device::Instance().Quit(); }));
}

// A pending account link is kept once the record has its place, and undone when it has none.
void UserDB::TransmitUserData(std::string toUser, std::function<void(CallbackResult)> callback) {
  // Settles the link before the caller's callback runs, and takes over the test for an empty
  // callback so that TransmitRoutine can report without one.
  auto settle = [callback = std::move(callback)](CallbackResult r) {
    if (BackendAuthManager* auth = BackendAuthManager::Current()) {
      if (r == CallbackResult::FAIL)
        auth->AbandonLink();
      else
        auth->ConfirmLink();
    }
    if (callback) callback(r);
  };
  StartCoroutine(TransmitRoutine(std::move(toUser), std::move(settle)));
}

platform::Routine UserDB::TransmitRoutine(std::string toUser, std::function<void(CallbackResult)> callback) {
  const int count = static_cast<int>(userServerList.size());
  if (!User::Instance() || count == 0) {
    callback(CallbackResult::FAIL);
    co_return;
  }
  const std::string signedIn = SignedInUid();
  // Taken before anything moves: UserRef follows dbReference and the user id, both of which change
  // below, while the removal must hit the old place.
  const DatabaseReference oldRecord = UserRef();
  SearchResult search;
  platform::Routine nested2 = SearchInstances(signedIn, 0, search);
  co_await std::move(nested2);
  User* user = User::Instance();
  if (user && search.record) {  // the account's own record wins; the guest's stays where it is
    UseInstance(search.index, signedIn);
    user->userData = LoadFound(*search.record);
    callback(CallbackResult::EXIST);
    co_return;
  }
  if (!user || search.unanswered) {
    platform::Log::Error("account move: the search did not finish; nothing was moved");
    callback(CallbackResult::FAIL);
    co_return;
  }
  const int chosen = app().random().RangeInt(0, count);
  // The new id goes on a copy, so a failed write leaves the player under the old id.
  UserData moved = user->userData;
  moved.userId = toUser;
  Task<> write = DbInstances::RootOf(userServerList[chosen]).Child(USER_DATA_DB_NAME).Child(toUser)
                     .SetRawJsonValueAsync(platform::data::JsonDump(UserRecordJson::ParseUserData(moved)));
  co_await platform::WaitUntil([&write] { return write.IsCompleted(); });
  user = User::Instance();
  if (!user || !write.IsCompletedSuccessfully()) {
    platform::Log::Error("account move: writing the record failed: " + write.Error().message);
    callback(CallbackResult::FAIL);
    co_return;
  }
  // The order is write, switch, remove. Removing first could lose the only copy if the write then
  // failed; a failed removal merely leaves a surplus record, and the move still reports SUCCESS.
  UseInstance(chosen, toUser);
  user->userData.userId = toUser;
  Task<> removal = oldRecord.RemoveValueAsync();
  co_await platform::WaitUntil([&removal] { return removal.IsCompleted(); });
  if (!removal.IsCompletedSuccessfully()) platform::Log::Warning("account move: the old record stays: " + removal.Error().message);
  callback(CallbackResult::SUCCESS);
}

}  // namespace brisora
