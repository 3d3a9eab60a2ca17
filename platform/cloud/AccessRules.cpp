#include "platform/cloud/AccessRules.h"

#include "platform/cloud/AccountRegistry.h"

namespace platform::cloud {

namespace {

constexpr const char* kNotSignedIn = "permission denied: not signed in";

bool IsUserRole(InstanceRole r) { return r == InstanceRole::User || r == InstanceRole::UserTest; }

// users/<uid>/... : the record's uid, or empty.
std::string_view RecordOwner(const KeyPath& path) {
  const auto& k = path.keys();
  return k.size() >= 2 && k[0] == "users" ? std::string_view(k[1]) : std::string_view();
}

bool IsPublicUserChild(const KeyPath& path) {
  const auto& k = path.keys();
  return k.size() >= 3 && (k[2] == "pTime" || k[2] == "heartCount" || k[2] == "hashtagIdx");
}

std::string Denied(const KeyPath& path, const char* why) {
  return "permission denied: " + std::string(why) + " (\"" + path.text() + "\")";
}

}  // namespace

std::string AccessRules::CheckRead(InstanceRole role, const KeyPath& path, std::string_view uid) const {
  if (uid.empty()) return kNotSignedIn;
  if (!IsUserRole(role)) return {};
  const std::string_view owner = RecordOwner(path);
  if (owner.empty()) return Denied(path, "only single user records are readable");
  if (owner == uid || IsPublicUserChild(path)) return {};
  return Denied(path, "another player's record");
}

std::string AccessRules::CheckWrite(InstanceRole role, const KeyPath& path, const OrderedJson& value,
                                    bool exists, std::string_view uid,
                                    std::string_view registrant) const {
  if (uid.empty()) return kNotSignedIn;
  switch (role) {
    case InstanceRole::User:
    case InstanceRole::UserTest: return UserWrite(path, value, uid);
    case InstanceRole::Default:
      if (!path.IsRoot() && path.keys()[0] == "oxQuizInfo") return {};
      return Denied(path, "read-only data");
    case InstanceRole::CommonTest: return Denied(path, "read-only data");
    case InstanceRole::Hashtag:
    case InstanceRole::HashtagTest: {
      const auto& k = path.keys();
      const bool world = k.size() >= 3 && k[1] == "worlds";
      if (world && k.size() == 3 && value.is_object() && !exists) return {};
      if (world && k.size() == 4 && k[3] == "Heart" && value.is_number()) return {};
      return Denied(path, "only new worlds and world hearts are written");
    }
    case InstanceRole::Nickname: return NicknameWrite(path, value, exists, uid, registrant);
  }
  return Denied(path, "unknown instance");
}

std::string AccessRules::UserWrite(const KeyPath& path, const OrderedJson& value,
                                   std::string_view uid) const {
  const std::string_view owner = RecordOwner(path);
  if (owner.empty()) return Denied(path, "only single user records are written");
  if (owner == uid) return {};
  if (value.is_null() && accounts_.ActsFor(uid, owner)) return {};  // the account link
  return Denied(path, "another player's record");
}

std::string AccessRules::NicknameWrite(const KeyPath& path, const OrderedJson& value, bool exists,
                                       std::string_view uid, std::string_view registrant) const {
  if (path.depth() != 1) return Denied(path, "nicknames are single keys");
  const bool mine = !registrant.empty() && accounts_.ActsFor(uid, registrant);
  if (value.is_null()) return mine ? std::string() : Denied(path, "not registered by this account");
  if (!value.is_string() || value.get_ref<const std::string&>() != path.Key())
    return Denied(path, "a nickname's value is its key");
  if (exists && !mine) return Denied(path, "the nickname is taken");
  return {};
}

std::string AccessRules::CheckStorageWrite(const KeyPath& path, std::string_view uid) const {
  if (uid.empty()) return kNotSignedIn;
  const auto& k = path.keys();
  if (k.size() >= 2 && k[0] == "Profile" && k[1] == uid) return {};
  return Denied(path, "only the own Profile/<uid> objects are written");
}

std::string AccessRules::CheckStorageRead(const KeyPath& path, std::string_view uid) const {
  if (uid.empty()) return kNotSignedIn;
  return path.IsRoot() ? Denied(path, "no object at the root") : std::string();
}

}  // namespace platform::cloud
