/*
 * Turns the service's numeric codes into fixed English text for messages and logs, such as the
 * default text of a refused room join.
 */
#include "platform/rooms/RoomTypes.h"

namespace platform::rooms {

const char* ToString(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::DisconnectByClient: return "DisconnectByClient";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::MessageLimit: return "MessageLimit";
    case DisconnectCause::ServerClosed: return "ServerClosed";
  }
  // Reached only by a number outside the enum, for example one cast from an int32_t; with no
  // default case, compilers can warn when a new enumerator lacks its text.
  return "Unknown";
}

const char* ToString(ErrorCode code) {
  switch (code) {
    case ErrorCode::RoomElsewhere: return "room on another server";
    case ErrorCode::Ok: return "ok";
    case ErrorCode::RoomFull: return "room full";
    case ErrorCode::RoomClosed: return "room closed";
    case ErrorCode::RoomNotFound: return "room not found";
    case ErrorCode::RoomExists: return "room already exists";
    case ErrorCode::PropertiesMismatch: return "expected properties do not match";
    case ErrorCode::NotAllowed: return "not allowed";
    case ErrorCode::InvalidOperation: return "invalid operation";
  }
  return "unknown error";
}

}  // namespace platform::rooms
