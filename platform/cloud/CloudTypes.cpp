/*
 * Gives each error code a fixed phrase; the switch has no default, so a value outside the enum
 * comes out as "?".
 */
#include "platform/cloud/CloudTypes.h"

namespace platform::cloud {

const char* ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::None: return "none";
    case ErrorCode::Failed: return "failed";
    case ErrorCode::PermissionDenied: return "permission denied";
    case ErrorCode::InvalidArgument: return "invalid argument";
    case ErrorCode::NotFound: return "not found";
    case ErrorCode::Cancelled: return "cancelled";
    case ErrorCode::Unavailable: return "unavailable";
  }
  return "?";
}

}  // namespace platform::cloud
