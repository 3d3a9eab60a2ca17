#pragma once
// What the embedded backend's core leaves to the rest of platform_cloud: the rows and objects in a
// shared PostgreSQL database, the salvage of a store file that is damaged or not ours, and the
// loopback web server. EmbeddedBackend::Start passes them all (SharedStores); a program that starts
// its backend with StartWith and an empty set links none of them.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/BackendStore.h"
#include "platform/cloud/ObjectStore.h"
#include "platform/cloud/RowStore.h"
#include "platform/cloud/WebEndpoint.h"
#include "platform/data/Result.h"

namespace platform::cloud {

struct SharedStore {
  std::unique_ptr<RowStore> rows;
  std::unique_ptr<ObjectStore> objects;
};

struct StoreExtensions {
  // `database`: the conninfo (never logged); `server`: this server's name in announcements;
  // `onNote`: what another server announced it wrote.
  std::function<platform::data::Result<SharedStore>(const std::string& database, std::string server,
                                                    std::function<void(std::string)> onNote)>
      openShared;
  // The rows a damaged file's pages still hold (see StoreSalvage), merged into the store's own,
  // and their count by table.
  std::function<BackendStore::Salvaged(const std::filesystem::path& file, std::string& pagesNote)> salvagePages;
  std::function<void(BackendStore::Salvaged& into, BackendStore::Salvaged more)> mergeSalvaged;
  std::function<std::string(const BackendStore::Salvaged& tables)> countSalvaged;
  // The web server of the `webServer` option, listening on `port` (WebServer::AddTo).
  std::function<platform::data::Result<std::unique_ptr<WebEndpoint>>(WebEndpoint::TimeSource time,
                                                                     WebEndpoint::ObjectSource objects, int port)>
      openWebServer;
};

}  // namespace platform::cloud
