/*
 * Points a store at the default database root, unless its class overrides InitBackendDB.
 */
#include "online/BackendDB.h"

#include "online/DbInstances.h"

namespace brisora {

void BackendDB::InitBackendDB() { dbReference = DbInstances::DefaultRoot(false); }

}  // namespace brisora
