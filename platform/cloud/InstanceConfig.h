#pragma once
// The database instances of a deployment: one address text per role. The game opens instances by
// address (addresses travel between players in friend entries), and only configured addresses
// open. Loaded from the resource "Backend/instances.json":
//
//   {"timeUrl": "",                        optional: a time endpoint to use instead of ours
//    "instances": [{"name": "default", "address": "brisora-main.db.local", "seed": "default"},
//                  {"name": "user-0", ...}, ...]}
//
// Names are the roles: default, common-test, user-0..user-8, user-test-0..user-test-2, hashtag,
// hashtag-test, nickname; all seventeen must be present, with distinct non-empty addresses.
// "seed" names a document in Backend/seed/ that fills the instance when the store is new.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

namespace platform::cloud {

enum class InstanceRole { Default, CommonTest, User, UserTest, Hashtag, HashtagTest, Nickname };

struct InstanceInfo {
  InstanceRole role = InstanceRole::Default;
  int index = 0;        // position among the user or user-test instances
  std::string name;     // "user-3"
  std::string address;  // "brisora-user-3.db.local"
  std::string seed;     // seed document name, empty for none
};

class InstanceConfig {
 public:
  static constexpr int kUserInstances = 9;
  static constexpr int kUserTestInstances = 3;

  // Our built-in addresses ("brisora-<name>.db.local"), seeds for the shared instances.
  static InstanceConfig Defaults();
  static platform::data::Result<InstanceConfig> Parse(std::string_view jsonText);
  // <resourceDir>/Backend/instances.json.
  static platform::data::Result<InstanceConfig> Load(const std::filesystem::path& resourceDir);

  const std::vector<InstanceInfo>& instances() const { return instances_; }
  // Index into instances(), or -1.
  int IndexOfAddress(std::string_view address) const;
  int IndexOf(InstanceRole role, int index = 0) const;
  int IndexOfName(std::string_view name) const;
  // Addresses of a role in index order (the nine user instances, for example).
  std::vector<std::string> Addresses(InstanceRole role) const;
  const std::string& timeUrl() const { return timeUrl_; }

  static std::optional<InstanceInfo> RoleOfName(std::string_view name);

 private:
  platform::data::Result<void> Validate() const;

  std::vector<InstanceInfo> instances_;
  std::string timeUrl_;
};

}  // namespace platform::cloud
