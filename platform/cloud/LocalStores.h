#pragma once
// The store extensions of platform_cloud that a backend on its own folder uses: the salvage of a
// damaged store file (StoreSalvage) and the loopback web server. A program that never opens a
// shared database starts with these and so does not link the PostgreSQL client (SharedStores adds
// the shared store to them).

#include "platform/cloud/StoreExtensions.h"

namespace platform::cloud {

class LocalStores {
 public:
  static StoreExtensions All();
};

}  // namespace platform::cloud
