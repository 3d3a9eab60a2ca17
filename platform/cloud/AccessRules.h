#pragma once
// Who may read and write what, by the signed-in account of the asking App. Nothing is open to an
// App that is not signed in. Per instance role:
// - user instances: users/<uid>/... (the app's record) and towers/<uid>/... (the tower game's
//   player document) are read and written only by <uid>; anyone signed in reads
//   the children pTime, heartCount and hashtagIdx of other users/ records and the tower
//   towers/<uid>/building of other players' documents; the account that took a guest
//   over (games-service sign-in after the guest) may remove the guest's users/<guest> record;
// - default: read by all; only "oxQuizInfo" and an account's own ranking rows (ranking/<uid>,
//   countryRanking/<code>/<uid>) are written. common-test: read only;
// - hashtag and hashtag-test: read by all; a world <lang>/worlds/<hashtag> may be created (an
//   object, where none is) and its "Heart" set to a number;
// - nickname: read by all; "<name>" = "<name>" may be written where the name is free or was
//   registered by the same account, which alone may remove it;
// - file storage: Profile/<uid>/... is written only by <uid>; anyone signed in gets addresses.
// What is written must also fit what the game reads: heart counts (a record's heartCount and its
// slots' heartCount, a world's Heart) are whole numbers from 0 to kMaxCount; pTime, hashtagIdx and
// a world's members are short; a world has at most kMaxWorldMembers members and a nickname at most
// kMaxNicknameLength UTF-16 characters.
// A refusal is a reason text; an empty text means allowed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cloud/CloudTypes.h"
#include "platform/cloud/InstanceConfig.h"
#include "platform/cloud/KeyPath.h"

namespace platform::cloud {

class AccountRegistry;

class AccessRules {
 public:
  static constexpr int64_t kMaxCount = 2147483647;
  static constexpr size_t kMaxShortTextBytes = 256;
  static constexpr size_t kMaxWorldMembers = 16;
  static constexpr int kMaxNicknameLength = 32;

  explicit AccessRules(const AccountRegistry& accounts) : accounts_(accounts) {}

  std::string CheckRead(InstanceRole role, const KeyPath& path, std::string_view uid) const;
  // `value` null = removal; `exists` tells whether the node is there now; `registrant` is the
  // account that registered a nickname (empty when unknown).
  std::string CheckWrite(InstanceRole role, const KeyPath& path, const OrderedJson& value,
                         bool exists, std::string_view uid, std::string_view registrant) const;
  std::string CheckStorageWrite(const KeyPath& path, std::string_view uid) const;
  std::string CheckStorageRead(const KeyPath& path, std::string_view uid) const;

 private:
  std::string WhoMayWrite(InstanceRole role, const KeyPath& path, const OrderedJson& value, bool exists,
                          std::string_view uid, std::string_view registrant) const;
  std::string UserWrite(const KeyPath& path, const OrderedJson& value, std::string_view uid) const;
  std::string NicknameWrite(const KeyPath& path, const OrderedJson& value, bool exists,
                            std::string_view uid, std::string_view registrant) const;

  const AccountRegistry& accounts_;
};

}  // namespace platform::cloud
