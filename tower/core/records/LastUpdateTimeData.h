#pragma once
// A stored moment of the tower record: the date text (TowerDate form) and its reading.

#include <functional>
#include <string>

#include "platform/data/DateTime.h"
#include "tower/core/records/TowerDate.h"

namespace brisora {

class TowerWriter;

struct LastUpdateTimeData {
  using DateTime = platform::data::DateTime;
  using Callback = std::function<void()>;

  std::string lastUpdateTime;

  LastUpdateTimeData() = default;
  explicit LastUpdateTimeData(DateTime t) : lastUpdateTime(TowerDate::Write(t)) {}

  DateTime LastUpdateTime() const { return TowerDate::Read(lastUpdateTime); }
  void SetLastUpdateTime(std::string dateTimeString) { lastUpdateTime = std::move(dateTimeString); }
  bool IsBeforeToday() const { return LastUpdateTime() < TowerDate::TodayStart(); }
  // Sets now (or `targetTime`) and hands {savePath: the date text} to the writer.
  void UpdateLastUpdateTime(TowerWriter* writer, const std::string& savePath, Callback callback = {}, bool isSave = true);
  void UpdateLastUpdateTime(TowerWriter* writer, const std::string& savePath, DateTime targetTime, Callback callback = {},
                            bool isSave = true);
};

}  // namespace brisora
