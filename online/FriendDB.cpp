/*
 * Marks this store as the friend one; dbReference is not set here.
 */
#include "online/FriendDB.h"

namespace brisora {

void FriendDB::InitBackendDB() { dbType = BackendDBType::FRIEND; }

}  // namespace brisora
