/*
 * Adds a PostgreSQL opener to the local store extensions, and defines the embedded backend's Start
 * as StartWith given that combined set.
 */
#include "platform/cloud/SharedStores.h"

#include "platform/cloud/EmbeddedBackend.h"
#include "platform/cloud/LocalStores.h"
#include "platform/cloud/PgObjects.h"
#include "platform/cloud/PgStore.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;

StoreExtensions SharedStores::All() {
  StoreExtensions e = LocalStores::All();
  e.openShared = [](const std::string& database, std::string server,
                    std::function<void(std::string)> onNote) -> Result<SharedStore> {
    auto rows = PgStore::Open(database, std::move(server), std::move(onNote));
    if (!rows.ok()) return Error{rows.error()};
    // Rows and objects open separately on the same conninfo; when this second open fails, the
    // local rows result is dropped on return, so the caller gets both or an error.
    auto objects = PgObjects::Open(database);
    if (!objects.ok()) return Error{objects.error()};
    return SharedStore{std::move(*rows), std::move(*objects)};
  };
  return e;
}

Result<std::shared_ptr<EmbeddedBackend>> EmbeddedBackend::Start(BackendOptions options) {
  return StartWith(std::move(options), SharedStores::All());
}

}  // namespace platform::cloud
