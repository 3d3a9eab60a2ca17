/*
 * Marks this store as the hashtag one; dbReference is not set here.
 */
#include "online/HashtagDB.h"

namespace brisora {

void HashtagDB::InitBackendDB() { dbType = BackendDBType::HASHTAG; }

}  // namespace brisora
