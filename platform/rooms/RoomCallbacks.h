#pragma once
// Reports of the room service. Implement the ones you need and register the target with
// RoomClient::AddCallbackTarget (RoomBehaviour does it while enabled). Reports run in the App's
// frame, in the order the server sent them.

#include <string>
#include <vector>

#include "platform/rooms/PropertyTable.h"
#include "platform/rooms/RoomTypes.h"

namespace platform::rooms {

class Player;

class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;

  virtual void OnConnected() {}  // the first connection of a session
  virtual void OnConnectedToMaster() {}  // also again after leaving a room
  virtual void OnDisconnected(DisconnectCause cause) {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  // The rooms whose listing changed (removed ones have removedFromList set).
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& changed) {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(int code, const std::string& message) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(int code, const std::string& message) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const Player& player) {}
  // The player is still in the room's list (its properties readable) during this call.
  virtual void OnPlayerLeftRoom(const Player& player) {}
  virtual void OnMasterClientSwitched(const Player& newMaster) {}
  virtual void OnRoomPropertiesUpdate(const PropertyTable& changed) {}
  virtual void OnPlayerPropertiesUpdate(const Player& player, const PropertyTable& changed) {}
  virtual void OnFriendListUpdate(const std::vector<FriendInfo>& friends) {}
  virtual void OnOperationResponse(const OperationResponse& response) {}
};

}  // namespace platform::rooms
