#pragma once
// The room's seat registry: one room property per seat ("Chair<i>", JSON {"userId","chairIdx",
// "isTaken"}), claimed by compare-and-set (a never-written key is expected absent, so exactly one
// of two first claims applies; a claim always expects a free value, so a seat this client sees
// taken is refused at once, as is a claim outside a room). The claim's answer comes from the
// room's change report. The master frees the seats of a player who left (a new master those of
// the master who left). Every client traces "sit <uid> Chair<i>" and "stand <uid>" as the seats change.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/rooms/RoomBehaviour.h"
#include "world/activities/chairs/SitDownChairState.h"
#include "world/activities/core/RoomFunctionMgr.h"

namespace brisora {

class Chair;
class WorldRoomPropertyManager;

class ChairManager : public platform::rooms::RoomBehaviour<ChairManager>, public RoomFunctionMgr {
 public:
  using Answer = std::function<void(bool)>;

  std::vector<platform::Weak<Chair>> sitDownChairList;
  SitDownChairState state;
  bool isSitting = false;
  platform::Weak<Chair> tryChair;
  Answer tryToSitCallback;

  Slot roomFunctionSlot() const override { return Slot::CHAIR; }
  void AttachToHub(WorldFunctionManager& hub) override;
  void InitFromHub(WorldFunctionManager&) override { InitChairMgr(); }

  void InitChairMgr();
  static std::string ToJson(const std::string& _uId, const std::string& key, bool _isTaken);
  const SitDownChairState& Parse(const std::string& value);
  bool CheckAbleToSitDown(const Chair* chair);
  Chair* GetAbleToSitChair(const std::vector<platform::Weak<Chair>>& chairs);
  // `answer` must not outlive what it captures beyond this manager's life (it is dropped with it).
  void TryToSitDown(Chair* chair, Answer answer);
  void ReleaseChair(const std::string& key);
  void JoinPlayer(const std::string&) override {}
  void LeavePlayer(const std::string& _uId) override;
  void LeaveWorld(const std::string& _uId);
  void RecheckChairState(const std::string& _uId);
  Chair* GetChair(const std::string& key) const;
  // The user id holding the seat of `key` now ("" when free).
  std::string HolderOf(const std::string& key);

  void OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) override;
  void OnMasterClientSwitched(const platform::rooms::Player& newMaster) override;

 private:
  WorldRoomPropertyManager& Props();
  const std::string& LocalUserId();
  void CheckEmptyChair(const platform::rooms::Value* value, const std::string& _uId);
  void AnswerClaim(const platform::rooms::PropertyTable& changed);
  void TraceSeats(const platform::rooms::PropertyTable& changed);
  void Answer_(bool granted);

  std::vector<std::string> holders_;  // last seen holder per seat, for the trace
};

}  // namespace brisora
