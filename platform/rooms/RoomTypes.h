#pragma once
// Plain records and codes of the room service shared by the client and the server.

#include <cstdint>
#include <string>

#include "platform/rooms/PropertyTable.h"

namespace platform::rooms {

enum class DisconnectCause : int32_t {
  None = 0,
  DisconnectByClient,   // the client asked
  ClientTimeout,        // the connection was lost
  ExceptionOnConnect,   // the service could not be reached
  MessageLimit,         // the client sent more than its connection allows
  ServerClosed,         // the server shut down
};
const char* ToString(DisconnectCause cause);

enum class ErrorCode : int32_t {
  Ok = 0,
  RoomFull,
  RoomClosed,
  RoomNotFound,
  RoomExists,
  PropertiesMismatch,  // a compare-and-set found other values
  NotAllowed,
  InvalidOperation,
  RoomElsewhere,  // another server holds the room: the answer's text is its room address
};
const char* ToString(ErrorCode code);

// Who receives a remote call.
enum class RpcTarget : int32_t { All, Others, MasterClient, Player, Owner };

// Operations that get an answer (OnOperationResponse).
enum class OperationKind : int32_t {
  SetRoomProperties,
  SetPlayerProperties,
  SetMasterClient,
  Instantiate,
  Destroy,
  SetRoomState,
};

enum class JoinMode : int32_t { Join, Create, JoinOrCreate };

struct RoomOptions {
  int maxPlayers = 0;  // 0: no limit
  bool isOpen = true;
  bool isVisible = true;
  bool publishUserId = false;             // players see each other's user ids
  bool broadcastPropsChangeToAll = true;  // property changes are reported to the writer too
  PropertyTable customRoomProperties;     // initial properties of a created room
};

// A room as the lobby lists it.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  bool removedFromList = false;
};

// An answer of the friend finder.
struct FriendInfo {
  std::string userId;
  bool isOnline = false;
  std::string roomName;  // empty when the friend is in no room
  bool IsInRoom() const { return !roomName.empty(); }
};

struct OperationResponse {
  OperationKind operation{};
  ErrorCode code = ErrorCode::Ok;
  std::string message;
};

// Bits of Message::flags.
constexpr uint32_t kFlagOpen = 1u << 0;
constexpr uint32_t kFlagVisible = 1u << 1;
constexpr uint32_t kFlagPublishUserId = 1u << 2;
constexpr uint32_t kFlagBroadcastProps = 1u << 3;
constexpr uint32_t kFlagCreated = 1u << 4;  // the joined room was created by this join
constexpr uint32_t kFlagRemoved = 1u << 5;  // a room left the lobby list
constexpr uint32_t kFlagOnline = 1u << 6;   // friend finder: the user is connected

// View ids of network-created objects are owner actor * kViewIdsPerActor + n; scene objects use
// fixed ids below kViewIdsPerActor.
constexpr int kViewIdsPerActor = 1000;

}  // namespace platform::rooms
