#pragma once
// The world's friend controller, started by the world root in its order: sends and takes
// "RPCRequestFriend" and "RPCRespondFriend" (to one player, on the scene view `view`), keeps the
// friend button's red dot and drives the friend screen. A request whose user id is not the room's
// sender stamp is dropped; an answer counts only from a player asked in this run, stamped as that
// player and addressed here. Friend data live in FriendManager. Main loop only.

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/data/Json.h"
#include "platform/rooms/NetworkView.h"
#include "records/online/FriendRequestData.h"
#include "records/online/FriendRespondData.h"

namespace brisora {
namespace world {
class Character;
}

class FriendCanvas;
class RedDot;

class WorldFriendManager : public platform::Behaviour<WorldFriendManager> {
 public:
  static constexpr const char* kComponent = "WorldFriendManager";
  static constexpr const char* kRequestRpc = "RPCRequestFriend";
  static constexpr const char* kRespondRpc = "RPCRespondFriend";

  static WorldFriendManager* Instance();

  platform::Weak<RedDot> friendBtnRedDot;            // set in the scene
  platform::Weak<FriendCanvas> friendCanvas;         // set in the scene
  platform::Weak<platform::rooms::NetworkView> view;  // set in the scene (a scene view)
  bool isInit = false;

  void InitWorldFriendMgr();
  void OpenFriendPanel();
  void CloseFriendPanel();
  // Asks the player of `target` (an avatar of another player in this room) to be friends.
  void RequestFriend(world::Character* target);
  // The same by user id; nothing when that player has no avatar in this room.
  void RequestFriend(const std::string& uid);
  bool IsFriend(const std::string& uid) const;
  // An accepted request: the answer goes to the requester once the network time is known.
  void AnswerRequest(const FriendRequestData& request);
  void RespondFriend(world::Character* requester, const FriendRespondData& answer);
  void LeavePlayer(const std::string& _uId);

  // The answer's wire form: {"id", "uid", "nick", "serverUrl", "touid", "cIdx"} in that order.
  static std::string ToRespondMessage(const FriendRespondData& answer);

  void Awake() override;
  void OnDestroy() override;

 private:
  void RPCRequestFriend(const platform::rooms::RemoteCall& call, const std::string& json);
  void RPCRespondFriend(const platform::rooms::RemoteCall& call, const std::string& json);
  void SendAnswer(const FriendRequestData& request, const std::string& time);
  void ShowListDot();
  void ListenToCanvas();
  static bool SentBy(const platform::rooms::RemoteCall& call, const std::string& uid);

  // The friend service's and the screen's open events (a vector would claim to be copyable).
  std::array<platform::Subscription, 3> subscriptions_;
};

}  // namespace brisora
