#pragma once
// Blocking, one per avatar. BenPlayer, on the blocked player's avatar, puts the player on the local
// block list (once), hides its one-shot animations and chat, toasts, traces "block <own uid> <uid>"
// and, for the day's first block, sends "RPCBenedPlayer" to that avatar's owner. The owner counts
// at most one ban per distinct sender a day, and only from a sender present in the room (the
// room's stamp, never an id in the call), then publishes "BenCount" and shows the ban popups.
// ReleaseBenPlayer undoes the block and, for the day's counted block, sends "RPCReleaseBenedPlayer",
// which the owner obeys only from a sender whose ban it counted.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/rooms/NetworkInstantiateTarget.h"

namespace platform::rooms {
struct RemoteCall;
}

namespace brisora {

namespace world {
class Character;
}

class CharBenManager : public platform::Behaviour<CharBenManager>, public platform::rooms::NetworkInstantiateTarget {
 public:
  static constexpr const char* kComponent = "Character";

  platform::Weak<world::Character> character;

  static CharBenManager* Of(world::Character& c);
  void InitCharBenMgr(world::Character& c);
  // `_uId` (the own user id) is not used.
  void BenPlayer(const std::string& _uId = {});
  void ReleaseBenPlayer(const std::string& _uId = {});
  void OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) override;

 private:
  void RPCBenedPlayer(const platform::rooms::RemoteCall& call);
  void RPCReleaseBenedPlayer(const platform::rooms::RemoteCall& call);
  // The stamped sender's user id when this is the owner's client and the sender is another player
  // in the room; else empty.
  std::string RealSender(const platform::rooms::RemoteCall& call) const;
  void SendToOwner(const char* rpc);
  static void PublishBenCount();
};

}  // namespace brisora
