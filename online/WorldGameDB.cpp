/*
 * Marks this store as the world-game one; dbReference is not set here.
 */
#include "online/WorldGameDB.h"

namespace brisora {

void WorldGameDB::InitBackendDB() { dbType = BackendDBType::WORLD_GAME; }

}  // namespace brisora
