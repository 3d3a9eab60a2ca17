/*
 * Walks from the backend manager to its database manager and shop store, and gives null if a link
 * is missing or the store is not a ShopDB.
 */
#include "shop/iap/ShopCatalog.h"

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/ShopDB.h"

namespace brisora {

ShopCatalogDB* ShopCatalog::Current() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  auto* shop = db ? dynamic_cast<ShopDB*>(db->shopDB.get()) : nullptr;
  return shop ? &shop->backendShopDB : nullptr;
}

}  // namespace brisora
