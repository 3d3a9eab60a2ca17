/*
 * Builds the list of database instances, either from built-in values or from JSON, and looks
 * entries up by address, name or role. AllNames is the required set and RoleOfName turns each such
 * name into a role and index, so the two must accept the same names. Load reads the file and hands
 * its text to Parse, which fills a fresh config and returns it only after Validate has passed. The
 * lookups return positions in instances_, which follow the order of the source list.
 */
#include "platform/cloud/InstanceConfig.h"

#include <set>

#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;

namespace {

struct FixedRole {
  const char* name;
  InstanceRole role;
};
constexpr FixedRole kFixedRoles[] = {
    {"default", InstanceRole::Default},      {"common-test", InstanceRole::CommonTest},
    {"hashtag", InstanceRole::Hashtag},      {"hashtag-test", InstanceRole::HashtagTest},
    {"nickname", InstanceRole::Nickname},
};

// Gives 5 fixed + 9 user + 3 user-test = 17 names; a name added here becomes mandatory in Validate
// and gets an entry in Defaults.
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const auto& r : kFixedRoles) names.emplace_back(r.name);
  for (int i = 0; i < InstanceConfig::kUserInstances; ++i) names.push_back("user-" + std::to_string(i));
  for (int i = 0; i < InstanceConfig::kUserTestInstances; ++i)
    names.push_back("user-test-" + std::to_string(i));
  return names;
}

std::optional<int> IndexSuffix(std::string_view name, std::string_view prefix, int count) {
  // Exactly one digit may follow the prefix: "user-3" has 6 characters against a prefix of 5 and
  // gives 3, while "user-10" is refused. The same length test keeps "user-test-1" from matching
  // "user-".
  if (name.substr(0, prefix.size()) != prefix || name.size() != prefix.size() + 1) return {};
  const int i = name.back() - '0';
  if (i < 0 || i >= count) return {};
  return i;
}

// A member of another type counts as absent, so a numeric address becomes empty and Validate then
// refuses the entry.
std::string StringMember(const platform::data::OrderedJson& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<InstanceInfo> InstanceConfig::RoleOfName(std::string_view name) {
  InstanceInfo info;
  info.name = std::string(name);
  for (const auto& r : kFixedRoles)
    if (name == r.name) {
      info.role = r.role;
      return info;
    }
  if (auto i = IndexSuffix(name, "user-test-", kUserTestInstances)) {
    info.role = InstanceRole::UserTest;
    info.index = *i;
    return info;
  }
  if (auto i = IndexSuffix(name, "user-", kUserInstances)) {
    info.role = InstanceRole::User;
    info.index = *i;
    return info;
  }
  return {};
}

InstanceConfig InstanceConfig::Defaults() {
  InstanceConfig c;
  for (const auto& name : AllNames()) {
    InstanceInfo info = *RoleOfName(name);
    info.address = "brisora-" + name + ".db.local";
    if (info.role == InstanceRole::Default || info.role == InstanceRole::CommonTest)
      info.seed = "default";
    if (info.role == InstanceRole::Hashtag || info.role == InstanceRole::HashtagTest)
      info.seed = "hashtag";
    c.instances_.push_back(std::move(info));
  }
  return c;
}

Result<InstanceConfig> InstanceConfig::Parse(std::string_view jsonText) {
  auto doc = platform::data::JsonParse(jsonText);
  if (!doc.ok()) return Error{"instance configuration: " + doc.error()};
  // The object test comes first since indexing an array or number by name throws; on an object a
  // missing member comes back as null and fails is_array.
  if (!doc->is_object() || !(*doc)["instances"].is_array())
    return Error{"instance configuration: no \"instances\" list"};
  InstanceConfig c;
  c.timeUrl_ = StringMember(*doc, "timeUrl");
  for (const auto& entry : (*doc)["instances"]) {
    if (!entry.is_object()) return Error{"instance configuration: an entry is not an object"};
    const std::string name = StringMember(entry, "name");
    auto info = RoleOfName(name);
    if (!info) return Error{"instance configuration: unknown instance \"" + name + "\""};
    info->address = StringMember(entry, "address");
    info->seed = StringMember(entry, "seed");
    c.instances_.push_back(std::move(*info));
  }
  // Run after the loop because missing names show only in the whole list.
  if (auto v = c.Validate(); !v.ok()) return Error{v.error()};
  return c;
}

Result<InstanceConfig> InstanceConfig::Load(const std::filesystem::path& resourceDir) {
  auto text = platform::data::AtomicFile::Read(resourceDir / "Backend" / "instances.json");
  if (!text.ok()) return Error{"instance configuration: " + text.error()};
  return Parse(*text);
}

Result<void> InstanceConfig::Validate() const {
  std::set<std::string> names, addresses;
  for (const auto& i : instances_) {
    if (i.address.empty()) return Error{"instance configuration: " + i.name + " has no address"};
    if (!names.insert(i.name).second) return Error{"instance configuration: " + i.name + " twice"};
    if (!addresses.insert(i.address).second)
      return Error{"instance configuration: address " + i.address + " used twice"};
  }
  // Names are already known and distinct here, so finding each required one means the list holds
  // exactly these.
  for (const auto& name : AllNames())
    if (!names.count(name)) return Error{"instance configuration: " + name + " is missing"};
  return {};
}

int InstanceConfig::IndexOfAddress(std::string_view address) const {
  for (size_t i = 0; i < instances_.size(); ++i)
    if (instances_[i].address == address) return static_cast<int>(i);
  return -1;
}

// Fixed roles keep index 0, which is why the default argument finds them.
int InstanceConfig::IndexOf(InstanceRole role, int index) const {
  for (size_t i = 0; i < instances_.size(); ++i)
    if (instances_[i].role == role && instances_[i].index == index) return static_cast<int>(i);
  return -1;
}

int InstanceConfig::IndexOfName(std::string_view name) const {
  for (size_t i = 0; i < instances_.size(); ++i)
    if (instances_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> InstanceConfig::Addresses(InstanceRole role) const {
  std::vector<std::string> out;
  // Stops at the first index with no entry: for User, 0 to 8 match and 9 gives -1, leaving nine
  // addresses in index order whatever the file's order.
  for (int i = 0;; ++i) {
    const int at = IndexOf(role, i);
    if (at < 0) break;
    out.push_back(instances_[at].address);
  }
  return out;
}

}  // namespace platform::cloud
