#pragma once
// The store of the daily attendance reward: the server's list ("dailyReward": switch, version,
// entries) with a cached copy in stored settings, and the player's progress (day count, claims),
// kept only in stored settings. A new list version clears the claims.

#include <optional>
#include <string>
#include <string_view>

#include "online/stores/BackendDB.h"
#include "records/online/DailyRewardState.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class DailyRewardDB : public platform::Behaviour<DailyRewardDB, BackendDB> {
 public:
  std::string dailyRewardIdx = "dailyReward";

  void InitBackendDB() override;
  void LoadData() override;

  const DailyRewardState& localState() const { return localState_; }
  const DailyRewardState& serverState() const { return serverState_; }

  // From stored "dailyRewardState"; a missing or entry-less state is replaced by a fresh one.
  void LoadLocalDailyReward();
  // One more day of attendance.
  void NewDayDaily();
  // Marks local entry idx claimed (paying is the caller's).
  void GetReward(int idx);
  bool CheckReward(int idx) const;

  static std::optional<DailyRewardState> ParseDailyRewardState(std::string_view json);
  static std::string MakeStringDailyRewardState(const DailyRewardState& state, bool forServer);

 private:
  platform::Routine ProcessLoadDailyReward();
  platform::Routine ProcessLoadServerDailyReward();
  // Starts a one-shot read of dailyReward[/child]; the result lands in readText_/readDone_.
  void StartRead(const std::string& child);
  void StoreLocal();
  bool ValidIndex(int idx) const { return idx >= 0 && idx < static_cast<int>(localState_.dailyRewardDatas.size()); }

  DailyRewardState localState_;
  DailyRewardState serverState_;
  std::string readText_;
  bool readDone_ = false;
};

}  // namespace brisora
