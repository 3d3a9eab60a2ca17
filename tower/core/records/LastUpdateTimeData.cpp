/*
 * Stamps a moment and passes it to the writer; the overload without a time supplies the current
 * one and delegates to the other.
 */
#include "tower/core/records/LastUpdateTimeData.h"

#include "tower/core/records/TowerWriter.h"

namespace brisora {

void LastUpdateTimeData::UpdateLastUpdateTime(TowerWriter* writer, const std::string& savePath, Callback callback,
                                              bool isSave) {
  UpdateLastUpdateTime(writer, savePath, TowerDate::Now(), std::move(callback), isSave);
}

void LastUpdateTimeData::UpdateLastUpdateTime(TowerWriter* writer, const std::string& savePath, DateTime targetTime,
                                              Callback callback, bool isSave) {
  // The text in memory changes first, whatever isSave says, and that same text is what gets
  // written.
  lastUpdateTime = TowerDate::Write(targetTime);
  TowerWriter::To(writer, TowerWriter::Json{{savePath, lastUpdateTime}}, std::move(callback), isSave);
}

}  // namespace brisora
