/*
 * Marks this store as the daily reward's; dbReference is not set here.
 */
#include "online/DailyRewardDB.h"

namespace brisora {

void DailyRewardDB::InitBackendDB() { dbType = BackendDBType::DAILY_REWARD; }

}  // namespace brisora
