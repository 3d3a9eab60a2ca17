#pragma once
// The OX quiz invitation in the world, a room-wide manager under the activity hub: started with
// the hub, it hides its panel, loads the start information from the OX quiz store beside it and
// follows its changes; with each record it asks the server time and shows the panel exactly while
// 0 <= now - startDate < waitingTime seconds (a date that does not parse counts as long past).

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "records/online/CallbackResult.h"
#include "records/online/OXQuizStartData.h"
#include "world/activities/core/RoomFunctionMgr.h"

namespace brisora {

class OXQuizDB;
class OXQuizInvitePanel;

class OXQuizInviteManager : public platform::Behaviour<OXQuizInviteManager>, public RoomFunctionMgr {
 public:
  platform::Weak<OXQuizInvitePanel> invitePanel;
  platform::Weak<OXQuizDB> store;
  OXQuizStartData curOXQuizStartData;

  // Whether the joining window of `data` is open at `now`.
  static bool InWindow(const OXQuizStartData& data, platform::data::DateTime now);

  Slot roomFunctionSlot() const override { return Slot::OX_INVITE; }
  void InitFromHub(WorldFunctionManager&) override { InitOXQuizInviteMgr(); }

  void InitOXQuizInviteMgr();
  void ShowInitPanel();
  void OnClickedJoinBtn();
  void OXQuizStartChangeCallback(const OXQuizStartData& record);
  void LoadOXStartData(CallbackResult result, const OXQuizStartData& record);

 private:
  void Decide(const OXQuizStartData& record);
};

}  // namespace brisora
