/*
 * Turns a role, or an address, into the root of a database instance, with test mode choosing the
 * test role where there is one. A lookup that finds no instance gives an empty reference, so
 * callers get a value of the same type either way.
 */
#include "online/stores/DbInstances.h"

#include "platform/cloud/Database.h"

namespace brisora {

using platform::cloud::Database;
using platform::cloud::DatabaseReference;
using platform::cloud::InstanceRole;

namespace {
// Opens index 0 of the role; the user instances, of which there are several, are opened by address
// through RootOf.
DatabaseReference Root(InstanceRole role) {
  auto db = Database::GetInstance(role, 0);
  return db ? db->RootReference() : DatabaseReference();
}
}  // namespace

DatabaseReference DbInstances::DefaultRoot(bool testMode) {
  return Root(testMode ? InstanceRole::CommonTest : InstanceRole::Default);
}

DatabaseReference DbInstances::HashtagRoot(bool testMode) {
  return Root(testMode ? InstanceRole::HashtagTest : InstanceRole::Hashtag);
}

DatabaseReference DbInstances::NicknameRoot() { return Root(InstanceRole::Nickname); }

std::vector<std::string> DbInstances::UserServers(bool testMode) {
  return Database::Addresses(testMode ? InstanceRole::UserTest : InstanceRole::User);
}

DatabaseReference DbInstances::RootOf(const std::string& address) {
  auto db = Database::GetInstance(address);
  return db ? db->RootReference() : DatabaseReference();
}

}  // namespace brisora
