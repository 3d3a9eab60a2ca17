/*
 * Checks, reserves and frees nicknames in the registry, and gives a nameless player a default
 * name. Names are tested by IsNickKey first, so a bad one is refused before the call returns,
 * while others wait for the backend. SaveNick is the step that reserves; a free result from
 * TrySearchNick can be out of date by the time a save follows. CreateNewNick writes the player's
 * record without registering the name, while ProcessCreateNewNick registers first and records the
 * name afterwards.
 */
#include "online/stores/NickDB.h"

#include "online/stores/DbInstances.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "online/stores/UserItemManager.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Task.h"
#include "platform/core/Log.h"
#include "platform/data/Guid.h"

namespace brisora {

void NickDB::InitBackendDB() {
  dbType = BackendDBType::NICK;
  dbReference = DbInstances::NicknameRoot();
}

bool NickDB::IsNickKey(std::string_view name) {
  if (name.empty()) return false;
  // Reading the bytes as unsigned lets UTF-8 text through: its bytes from 0x80 up would be
  // negative as signed chars and fail the control character test.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return false;
    if (c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/') return false;
  }
  return true;
}

std::string NickDB::MakeDefaultNick() { return platform::data::Guid::NewGuidText().substr(0, 8); }

bool NickDB::CheckUserNick() {
  const User* user = User::Instance();
  loaded = user && !user->userData.name.empty();
  return loaded;
}

void NickDB::CreateNewNick() {
  platform::Log::Info("CreateNewNick()");
  User* user = User::Instance();
  if (!user) return;
  user->userData.name = MakeDefaultNick();
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("name", user->userData.name);
  UserItemManager::Instance().AddUserItem("ChangeNickTicket", UserItemType::inapp, 1);
  loaded = true;
}

void NickDB::TrySearchNick(const std::string& name, ResultCallback callback) {
  if (!IsNickKey(name)) {
    callback(CallbackResult::FAIL);
    return;
  }
  dbReference.Child(name).GetValueAsync().ContinueWith(
      this, [callback](const platform::cloud::Task<platform::cloud::DataSnapshot>& t) {
        if (!t.IsCompletedSuccessfully()) return callback(CallbackResult::FAIL);
        const auto& v = t.Result().Value();
        // An empty string under the key counts as free, and any other value that is not null
        // counts as taken. SaveNick asks for an absent key, so a name with an empty value can
        // search as NON_EXIST and still save as EXIST.
        const bool taken = v.is_string() ? !v.get_ref<const std::string&>().empty() : !v.is_null();
        callback(taken ? CallbackResult::EXIST : CallbackResult::NON_EXIST);
      });
}

void NickDB::SaveNick(const std::string& name, ResultCallback callback) {
  if (!IsNickKey(name)) {
    callback(CallbackResult::FAIL);
    return;
  }
  platform::cloud::DatabaseReference key = dbReference.Child(name);
  key.RunCompareAndSet(std::nullopt, name).ContinueWith(
      this, [this, key, callback](const platform::cloud::Task<platform::cloud::CompareAndSetResult>& t) {
        if (t.IsCompletedSuccessfully())
          return callback(t.Result().committed ? CallbackResult::SUCCESS : CallbackResult::EXIST);
        // The backend refuses a name another account holds: tell that apart from a failed write.
        key.GetValueAsync().ContinueWith(this, [callback](const platform::cloud::Task<platform::cloud::DataSnapshot>& r) {
          // Only a read that succeeds and finds the key turns the failed write into EXIST; if this
          // read fails too, the answer is FAIL.
          const bool taken = r.IsCompletedSuccessfully() && r.Result().Exists();
          callback(taken ? CallbackResult::EXIST : CallbackResult::FAIL);
        });
      });
}

void NickDB::RemoveNick(const std::string& previousName) {
  if (!IsNickKey(previousName)) return;
  dbReference.Child(previousName).RemoveValueAsync();
}

platform::Routine NickDB::ProcessCreateNewNick() {
  for (;;) {
    const std::string name = MakeDefaultNick();
    // Cleared before the save, since a callback that answers at once would otherwise have its flag
    // wiped and the wait would not end.
    routineDone_ = false;
    SaveNick(name, [this](CallbackResult r) {
      routineResult_ = r;
      routineDone_ = true;
    });
    co_await platform::WaitUntil([this] { return routineDone_; });
    platform::Log::Info(std::string("SaveNick()  _saveResult ") + CallbackResultName(routineResult_));
    // EXIST and FAIL alike lead to another try under a fresh name.
    if (routineResult_ != CallbackResult::SUCCESS) continue;
    if (User* user = User::Instance()) {
      user->userData.name = name;
      if (UserDB* db = UserDB::Current()) db->SaveChildrenData("name", name);
    }
    loaded = true;
    co_return;
  }
}

}  // namespace brisora
