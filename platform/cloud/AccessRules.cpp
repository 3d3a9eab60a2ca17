/*
 * Answers whether an account may read or write a path, by the role of the instance the path is in.
 * A write passes two gates in order: WhoMayWrite decides whether this account may touch the path
 * at all, then CheckFields holds the value against the field patterns listed for the role. Storage
 * paths have their own two checks, without field rules. The only state is the reference to the
 * account registry, asked through ActsFor when one account may stand in for another, so the
 * registry has to outlive this object.
 */
#include "platform/cloud/AccessRules.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/cloud/AccountRegistry.h"
#include "platform/data/Utf16.h"

namespace platform::cloud {

namespace {

constexpr const char* kNotSignedIn = "permission denied: not signed in";

bool IsUserRole(InstanceRole r) { return r == InstanceRole::User || r == InstanceRole::UserTest; }

// users/<uid>/... and towers/<uid>/... : the record's uid, or empty.
std::string_view RecordOwner(const KeyPath& path) {
  const auto& k = path.keys();
  // The key users or towers alone names no owner, and the callers refuse an empty owner, so a user
  // instance's root or a whole collection cannot be read or written in one go.
  return k.size() >= 2 && (k[0] == "users" || k[0] == "towers") ? std::string_view(k[1]) : std::string_view();
}

// ranking/<uid>/... and countryRanking/<code>/<uid>/... of the asking account.
bool IsOwnRankingRow(const KeyPath& path, std::string_view uid) {
  const auto& k = path.keys();
  return (k.size() >= 2 && k[0] == "ranking" && k[1] == uid) ||
         (k.size() >= 3 && k[0] == "countryRanking" && k[2] == uid);
}

bool IsPublicUserChild(const KeyPath& path) {
  const auto& k = path.keys();
  if (k.size() >= 3 && k[0] == "towers" && k[2] == "building") return true;  // a tower is shown to other players
  // With fewer than three keys nothing is public, so another player's record cannot be read as a
  // whole.
  return k.size() >= 3 && (k[2] == "pTime" || k[2] == "heartCount" || k[2] == "hashtagIdx");
}

std::string Denied(const KeyPath& path, const std::string& why) {
  return "permission denied: " + why + " (\"" + path.text() + "\")";
}

// Fields the game reads as counts or short texts, wherever a write puts them ("*": any key).
enum class FieldKind { Count, ShortText, ShortLeaf };
struct Field {
  // Views of the string literals in the static tables below; a pattern built from temporary
  // strings would dangle.
  std::vector<std::string_view> pattern;
  FieldKind kind;
};

const std::vector<Field>& FieldsOf(InstanceRole role) {
  static const std::vector<Field> kUser = {
      {{"users", "*", "heartCount"}, FieldKind::Count},
      {{"users", "*", "slotsData", "*", "heartCount"}, FieldKind::Count},
      {{"users", "*", "pTime"}, FieldKind::ShortText},
      {{"users", "*", "hashtagIdx"}, FieldKind::ShortText},
  };
  // A world's Heart matches both patterns and has to pass both; a count is a number, so it also
  // fits ShortLeaf.
  static const std::vector<Field> kHashtag = {
      {{"*", "worlds", "*", "Heart"}, FieldKind::Count},
      {{"*", "worlds", "*", "*"}, FieldKind::ShortLeaf},
  };
  static const std::vector<Field> kNone;
  switch (role) {
    case InstanceRole::User:
    case InstanceRole::UserTest: return kUser;
    case InstanceRole::Hashtag:
    case InstanceRole::HashtagTest: return kHashtag;
    default: return kNone;
  }
}

bool IsCount(const OrderedJson& v) {
  // The unsigned case comes first because is_number_integer() is true for unsigned values too; the
  // next line is then left with the signed ones.
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(AccessRules::kMaxCount);
  if (v.is_number_integer()) return v.get<int64_t>() >= 0 && v.get<int64_t>() <= AccessRules::kMaxCount;
  if (!v.is_number_float()) return false;
  const double d = v.get<double>();
  // A float counts when it is whole: 3.0 passes and 3.5 does not. NaN fails the comparisons and
  // infinity the upper bound.
  return d >= 0 && d <= AccessRules::kMaxCount && d == std::trunc(d);
}

bool IsShortText(const OrderedJson& v) {
  // The limit is in bytes, not characters: of characters that take three bytes in UTF-8, 85 fit in
  // 256.
  return v.is_string() && v.get_ref<const std::string&>().size() <= AccessRules::kMaxShortTextBytes;
}

bool Fits(const OrderedJson& v, FieldKind kind) {
  // Null is a removal, which fits any kind of field; whether this account may remove it was
  // settled before by WhoMayWrite.
  if (v.is_null()) return true;
  switch (kind) {
    case FieldKind::Count: return IsCount(v);
    case FieldKind::ShortText: return IsShortText(v);
    case FieldKind::ShortLeaf: return !v.is_structured() && (!v.is_string() || IsShortText(v));
  }
  return false;
}

std::string FieldRule(FieldKind kind) {
  switch (kind) {
    case FieldKind::Count: return "a count from 0 to " + std::to_string(AccessRules::kMaxCount);
    case FieldKind::ShortText: return "a text of at most " + std::to_string(AccessRules::kMaxShortTextBytes) + " bytes";
    case FieldKind::ShortLeaf:
      return "a number, a boolean or a text of at most " + std::to_string(AccessRules::kMaxShortTextBytes) + " bytes";
  }
  return {};
}

// True when every value of `v` that lies at pattern[i...] fits the field.
bool FieldsFit(const OrderedJson& v, const Field& f, size_t i) {
  // `i` is the depth `v` lies at, so a write above a field is searched downwards. Writing
  // {"slotsData": {"s1": {"heartCount": -1}}} to users/A starts at i = 2, finds slotsData, tries
  // each slot for the "*" at 3, finds heartCount at 4, and at 5 the pattern is used up: Fits
  // refuses -1.
  if (i == f.pattern.size()) return Fits(v, f.kind);
  // A plain value above the field's depth has nothing at the field's place, so this field has no
  // say in it.
  if (!v.is_structured()) return true;
  if (f.pattern[i] == "*") {
    for (const auto& child : v)
      if (!FieldsFit(child, f, i + 1)) return false;
    return true;
  }
  if (!v.is_object()) return true;  // the pattern's keys are not index keys
  auto it = v.find(std::string(f.pattern[i]));
  return it == v.end() || FieldsFit(*it, f, i + 1);
}

// The refusal of `value` at `path` when it puts something other than what a field holds there.
std::string CheckFields(InstanceRole role, const KeyPath& path, const OrderedJson& value) {
  const auto& keys = path.keys();
  for (const Field& f : FieldsOf(role)) {
    bool matches = true;
    // Only the keys that path and pattern share are compared: a shorter path may carry the field
    // inside its value, a longer one reaches below the field.
    for (size_t i = 0; matches && i < keys.size() && i < f.pattern.size(); ++i)
      matches = f.pattern[i] == "*" || f.pattern[i] == keys[i];
    if (!matches) continue;
    const std::string name(f.pattern.back() == "*" ? "a world member" : "\"" + std::string(f.pattern.back()) + "\"");
    if (keys.size() > f.pattern.size()) {
      // A write such as users/A/heartCount/x = 1 would turn the count into an object; removing
      // something there does no such thing and passes.
      if (!value.is_null()) return Denied(path, name + " holds " + FieldRule(f.kind) + ", nothing below it");
      continue;
    }
    if (!FieldsFit(value, f, keys.size())) return Denied(path, name + " must be " + FieldRule(f.kind));
  }
  return {};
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
  std::string reason = WhoMayWrite(role, path, value, exists, uid, registrant);
  // The value is checked for owners as well, and only after the right to write, so an account
  // without that right is told about the right and not about the value.
  return reason.empty() ? CheckFields(role, path, value) : reason;
}

std::string AccessRules::WhoMayWrite(InstanceRole role, const KeyPath& path, const OrderedJson& value,
                                     bool exists, std::string_view uid, std::string_view registrant) const {
  switch (role) {
    case InstanceRole::User:
    case InstanceRole::UserTest: return UserWrite(path, value, uid);
    case InstanceRole::Default:
      // The root has no keys, so IsRoot() must be asked before keys()[0].
      if (!path.IsRoot() && path.keys()[0] == "oxQuizInfo") return {};
      if (IsOwnRankingRow(path, uid)) return {};
      return Denied(path, "read-only data");
    case InstanceRole::CommonTest: return Denied(path, "read-only data");
    case InstanceRole::Hashtag:
    case InstanceRole::HashtagTest: {
      const auto& k = path.keys();
      const bool world = k.size() >= 3 && k[1] == "worlds";
      // Null is not an object, so this branch lets a world be created but neither replaced nor
      // removed.
      if (world && k.size() == 3 && value.is_object() && !exists) {
        if (value.size() <= kMaxWorldMembers) return {};
        return Denied(path, "a world has at most " + std::to_string(kMaxWorldMembers) + " members");
      }
      // Any number gets through here; CheckFields then narrows it to a count, so 2.5 passes this
      // line and is still refused. A null is not a number, so a heart cannot be removed.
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
  // Limited to removals: the account that took a guest over may clear the guest's data but not
  // write into it.
  if (value.is_null() && accounts_.ActsFor(uid, owner)) return {};  // the account link
  return Denied(path, "another player's record");
}

std::string AccessRules::NicknameWrite(const KeyPath& path, const OrderedJson& value, bool exists,
                                       std::string_view uid, std::string_view registrant) const {
  if (path.depth() != 1) return Denied(path, "nicknames are single keys");
  // Length is in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
  // as two and 16 of them reach the limit of 32.
  if (platform::data::Utf16::Length(path.Key()) > kMaxNicknameLength)
    return Denied(path, "a nickname has at most " + std::to_string(kMaxNicknameLength) + " characters");
  // An unknown registrant is nobody's: a name that exists without one can be neither removed nor
  // written again by any account.
  const bool mine = !registrant.empty() && accounts_.ActsFor(uid, registrant);
  // Removal is decided before the value test below, which a null would fail.
  if (value.is_null()) return mine ? std::string() : Denied(path, "not registered by this account");
  if (!value.is_string() || value.get_ref<const std::string&>() != path.Key())
    return Denied(path, "a nickname's value is its key");
  // Writing a name the account already holds passes, so repeating a registration is not an error.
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
