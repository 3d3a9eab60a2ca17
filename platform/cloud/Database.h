#pragma once
// One database instance of the current App's backend, opened by its configured address (or role).
// An address that is not configured opens nothing.
//
//   auto db = Database::GetInstance(address);
//   if (db) db->GetReference("users").Child(uid).GetValueAsync();

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/DatabaseReference.h"
#include "platform/cloud/InstanceConfig.h"

namespace platform::cloud {

class ClientContext;

class Database {
 public:
  static std::optional<Database> GetInstance(std::string_view address);
  static std::optional<Database> GetInstance(InstanceRole role, int index = 0);
  // The configured addresses of a role, in index order; empty without a backend.
  static std::vector<std::string> Addresses(InstanceRole role);
  static bool IsConfigured(std::string_view address);

  DatabaseReference RootReference() const { return DatabaseReference(context_, instance_, KeyPath()); }
  DatabaseReference GetReference(std::string_view path) const { return RootReference().Child(path); }
  const std::string& address() const { return address_; }

 private:
  Database(std::shared_ptr<ClientContext> context, int instance, std::string address)
      : context_(std::move(context)), instance_(instance), address_(std::move(address)) {}
  static std::optional<Database> Open(int instance);

  std::shared_ptr<ClientContext> context_;
  int instance_;
  std::string address_;
};

}  // namespace platform::cloud
