/*
 * Points a store that keeps this base version at the live root.
 */
#include "online/stores/BackendDB.h"

#include "online/stores/DbInstances.h"

namespace brisora {

void BackendDB::InitBackendDB() { dbReference = DbInstances::DefaultRoot(false); }

}  // namespace brisora
