#pragma once
// The store extensions of platform_cloud for the embedded backend's core: the shared PostgreSQL
// store (PgStore, PgObjects) on top of LocalStores (the salvage of a damaged store file and the
// web server).
// EmbeddedBackend::Start, defined beside them, starts with all of them.

#include "platform/cloud/StoreExtensions.h"

namespace platform::cloud {

class SharedStores {
 public:
  static StoreExtensions All();
};

}  // namespace platform::cloud
