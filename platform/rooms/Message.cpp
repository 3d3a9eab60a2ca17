/*
 * Resets, swaps and names messages. Reset and swap go through the fields by hand, so a field added
 * to Message needs a line in each: one left out would survive a reset or stay behind in a trade.
 */
#include "platform/rooms/Message.h"

#include <utility>

namespace platform::rooms {

void Message::Reset() {
  kind = MessageKind::None;
  actor = target = viewId = code = 0;
  flags = 0;
  time = 0;
  position = {};
  name.clear();
  text.clear();
  props.Clear();
  extra.Clear();
  args.clear();
}

void swap(Message& a, Message& b) noexcept {
  using std::swap;
  swap(a.kind, b.kind);
  swap(a.actor, b.actor);
  swap(a.target, b.target);
  swap(a.viewId, b.viewId);
  swap(a.code, b.code);
  swap(a.flags, b.flags);
  swap(a.time, b.time);
  swap(a.position, b.position);
  a.name.swap(b.name);
  a.text.swap(b.text);
  swap(a.props, b.props);
  swap(a.extra, b.extra);
  a.args.swap(b.args);
}

const char* ToString(MessageKind kind) {
  // Indexed by the enumerator's value, so the order must follow MessageKind. The assertion below
  // catches a wrong count, but not two names in exchanged places.
  static const char* const kNames[] = {
      "None",          "Connect",       "JoinLobby",         "LeaveLobby",         "JoinRoom",
      "LeaveRoom",     "SetPlayerProps", "SetRoomProps",     "SetRoomOpen",        "SetRoomVisible",
      "SetMaster",     "Rpc",           "Instantiate",       "DestroyObject",      "FindFriends",
      "ConnectedToMaster", "JoinedLobby", "LeftLobby",       "RoomListEntry",      "RoomListEnd",
      "RoomPlayer",    "JoinedRoom",    "JoinFailed",        "CreateFailed",       "LeftRoom",
      "PlayerEntered", "PlayerLeft",    "MasterChanged",     "RoomPropsChanged",   "PlayerPropsChanged",
      "RoomStateChanged", "OperationResult", "FriendEntry",  "FriendListEnd",      "Disconnected",
  };
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(MessageKind::kCount));
  const auto i = static_cast<size_t>(kind);
  // A value at or past kCount, such as one cast from a raw byte, gives "?" instead of a read past
  // the table.
  return i < static_cast<size_t>(MessageKind::kCount) ? kNames[i] : "?";
}

}  // namespace platform::rooms
