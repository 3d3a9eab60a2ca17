/*
 * Sets a store's dbReference to the default database root.
 */
#include "online/backend/BackendDB.h"

#include "online/backend/DbInstances.h"

namespace brisora {

void BackendDB::InitBackendDB() { dbReference = DbInstances::DefaultRoot(false); }

}  // namespace brisora
