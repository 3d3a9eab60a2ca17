/*
 * Opens databases by address or role through the backend of the current App. Both lookups end in
 * an index into the configured instances, which Open turns into a handle holding the client
 * context. Without a backend, GetInstance logs an error and gives nothing, while Addresses and
 * IsConfigured quietly answer empty and false.
 */
#include "platform/cloud/Database.h"

#include "platform/cloud/Cloud.h"
#include "platform/core/Log.h"

namespace platform::cloud {

namespace {

// Points into the backend's own configuration, so use it at once and do not keep it.
const InstanceConfig* CurrentConfig() {
  Cloud* cloud = Cloud::Current();
  return cloud ? &cloud->backend().instances() : nullptr;
}

}  // namespace

std::optional<Database> Database::Open(int instance) {
  Cloud* cloud = Cloud::Current();
  // A negative index is the lookup's answer for an instance that is not configured.
  if (!cloud || instance < 0) return std::nullopt;
  const auto& info = cloud->backend().instances().instances()[instance];
  return Database(cloud->context(), instance, info.address);
}

std::optional<Database> Database::GetInstance(std::string_view address) {
  const InstanceConfig* config = CurrentConfig();
  if (!config) {
    Log::Error("database: no backend is attached to this app");
    return std::nullopt;
  }
  return Open(config->IndexOfAddress(address));
}

std::optional<Database> Database::GetInstance(InstanceRole role, int index) {
  const InstanceConfig* config = CurrentConfig();
  if (!config) {
    Log::Error("database: no backend is attached to this app");
    return std::nullopt;
  }
  return Open(config->IndexOf(role, index));
}

std::vector<std::string> Database::Addresses(InstanceRole role) {
  const InstanceConfig* config = CurrentConfig();
  return config ? config->Addresses(role) : std::vector<std::string>{};
}

bool Database::IsConfigured(std::string_view address) {
  const InstanceConfig* config = CurrentConfig();
  return config && config->IndexOfAddress(address) >= 0;
}

}  // namespace platform::cloud
