/*
 * Collects the salvage functions and whatever WebServer adds into one StoreExtensions value for
 * the caller to pass on.
 */
#include "platform/cloud/LocalStores.h"

#include "platform/cloud/StoreSalvage.h"
#include "platform/cloud/WebServer.h"

namespace platform::cloud {

StoreExtensions LocalStores::All() {
  StoreExtensions e;
  e.salvagePages = &StoreSalvage::FromPages;
  e.mergeSalvaged = &StoreSalvage::Merge;
  e.countSalvaged = &StoreSalvage::Counts;
  WebServer::AddTo(e);
  return e;
}

}  // namespace platform::cloud
