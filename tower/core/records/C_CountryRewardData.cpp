/*
 * Renews the time of the last country reward and writes it to its own path through the context's
 * writer, with the caller's callback.
 */
#include "tower/core/records/C_CountryRewardData.h"

#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

void C_CountryRewardData::UpdateGainedCountryRewardTime(Callback callback, bool isSave) {
  gainedCountryFirstRewardTime.UpdateLastUpdateTime(WriterOf(context), VarList::BackendDBGainedCountryRewardTimePath(),
                                                    std::move(callback), isSave);
}

}  // namespace brisora
