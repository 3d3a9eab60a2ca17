#pragma once
// One message between a room client and the server. A plain value (no pointers), so a socket
// transport can carry it through MessageCodec. Fields are shared by all kinds; each kind uses the
// ones listed below and leaves the others at their reset values.
//
// client -> server
//   Connect          props {"appVersion", "userId", "nickName", "region"} (texts)
//   JoinLobby, LeaveLobby, LeaveRoom        (no fields)
//   JoinRoom         name room, code JoinMode, target max players, flags room option bits,
//                    text nickname, props the player's properties, extra initial room properties
//   SetPlayerProps   props changes (none removes), extra expected values
//   SetRoomProps     props changes, extra expected values (none = expected absent)
//   SetRoomOpen, SetRoomVisible             code 0 or 1 (the master's only)
//   SetMaster        target new master actor
//   Rpc              viewId, name component, text method, code RpcTarget, target actor, args
//   Instantiate      viewId, name prefab, position, args instantiation data
//   DestroyObject    viewId
//   FindFriends      args user ids (texts)
// server -> client (actor is always stamped by the server: the sender or the subject)
//   ConnectedToMaster  text user id, name region
//   JoinedLobby, LeftLobby, LeftRoom, RoomListEnd, FriendListEnd
//   RoomListEntry    name, code player count, target max players, flags open/visible/removed
//   RoomPlayer       (a player already in the room, sent before JoinedRoom) actor, name nickname,
//                    text user id, props
//   PlayerEntered    as RoomPlayer
//   JoinedRoom       name, actor own actor, target master actor, code max players, flags, props
//   JoinFailed, CreateFailed   code ErrorCode, text message
//   PlayerLeft       actor
//   MasterChanged    target new master actor
//   RoomPropsChanged, PlayerPropsChanged   actor writer (and subject), props changes
//   RoomStateChanged flags open/visible
//   Rpc, Instantiate, DestroyObject        as above, actor sender, time server time of relay
//   OperationResult  target OperationKind, code ErrorCode, text message
//   FriendEntry      text user id, name room, flags online
//   Disconnected     code DisconnectCause

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/rooms/PropertyTable.h"
#include "platform/rooms/Value.h"

namespace platform::rooms {

enum class MessageKind : uint8_t {
  None,
  // client -> server
  Connect,
  JoinLobby,
  LeaveLobby,
  JoinRoom,
  LeaveRoom,
  SetPlayerProps,
  SetRoomProps,
  SetRoomOpen,
  SetRoomVisible,
  SetMaster,
  Rpc,
  Instantiate,
  DestroyObject,
  FindFriends,
  // server -> client
  ConnectedToMaster,
  JoinedLobby,
  LeftLobby,
  RoomListEntry,
  RoomListEnd,
  RoomPlayer,
  JoinedRoom,
  JoinFailed,
  CreateFailed,
  LeftRoom,
  PlayerEntered,
  PlayerLeft,
  MasterChanged,
  RoomPropsChanged,
  PlayerPropsChanged,
  RoomStateChanged,
  OperationResult,
  FriendEntry,
  FriendListEnd,
  Disconnected,
  kCount,
};
const char* ToString(MessageKind kind);

struct Message {
  MessageKind kind = MessageKind::None;
  int32_t actor = 0;
  int32_t target = 0;
  int32_t viewId = 0;
  int32_t code = 0;
  uint32_t flags = 0;
  double time = 0;
  Vector3 position;
  std::string name;
  std::string text;
  PropertyTable props;
  PropertyTable extra;
  std::vector<Value> args;

  // Back to a fresh message, keeping the storage of strings, tables and arguments.
  void Reset();
  bool operator==(const Message&) const = default;
  // Trades every field, storage included (no temporary message).
  friend void swap(Message& a, Message& b) noexcept;
};

}  // namespace platform::rooms
