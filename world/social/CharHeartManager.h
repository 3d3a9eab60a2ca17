#pragma once
// Hearts between avatars, one per avatar. SendHeart, on the own avatar, spends a daily heart,
// counts the room's heart, turns the giver to the receiver, plays "S_Heart" unless seated and sends
// "RPCReceiveHeart" on the receiver's avatar to every client. The call is obeyed only when its
// claimed giver is the room's stamp of its sender and its receiver is this avatar's player; every
// client then flies a heart from the giver's startPosition after kFlightDelay s, and the receiver's
// own client (once per giver and day, kept on the device) announces it, pays kHeartCoins and one heart, and publishes
// "HeartCount". Every client shows one heart per giver and day on this avatar. Traces
// "heart <giver uid> <receiver uid>" on every client that obeys.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/rooms/NetworkInstantiateTarget.h"
#include "world/chat/ChatData.h"

namespace platform::rooms {
struct RemoteCall;
}

namespace brisora {

namespace world {
class Character;
}

class CharHeartManager : public platform::Behaviour<CharHeartManager>, public platform::rooms::NetworkInstantiateTarget {
 public:
  static constexpr const char* kComponent = "Character";
  static constexpr const char* kRpc = "RPCReceiveHeart";
  static constexpr float kFlightDelay = 1;
  static constexpr int kHeartCoins = 100;
  static constexpr int kCountStep = 10;  // the coin display counts the pay up by this

  platform::Weak<world::Character> character;
  platform::Transform* tr = nullptr;
  platform::Weak<platform::GameObject> startPosition;  // where this avatar's hearts leave from
  ChatData chatData;                                   // reused for the system line

  static CharHeartManager* Of(world::Character& c);
  void InitCharHeartMgr(world::Character& c);
  // On the own avatar: gives `receiver` a heart (the screens checked that one may be given).
  void SendHeart(world::Character& receiver);
  // On the receiver's avatar: the call to every client.
  void ReceiveHeart(const std::string& _senderId, const std::string& _senderNick);
  void OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) override;

 private:
  void RPCReceiveHeart(const platform::rooms::RemoteCall& call, const std::string& senderId,
                       const std::string& senderNick, const std::string& receiverId, const std::string& receiverNick);
  void StartFlight(world::Character& giver);
  void Fly(const platform::Weak<world::Character>& giver);
  void PayOwnHeart(const std::string& senderId, const std::string& senderNick, const std::string& receiverId,
                   const std::string& receiverNick);
  void FaceAndCelebrate(world::Character& giver, const world::Character& receiver);
  static void LogSpend();
  // False for a giver already shown today on this avatar; else notes it.
  bool FirstToday(const std::string& giver);

  std::string shownDay_;
  std::vector<std::string> shownGivers_;
};

}  // namespace brisora
