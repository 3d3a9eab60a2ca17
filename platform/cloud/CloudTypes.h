#pragma once
// Small value types shared by the backend and its client API.

#include <string>

#include "platform/data/Json.h"

namespace platform::cloud {

using OrderedJson = platform::data::OrderedJson;

enum class ErrorCode {
  None,
  Failed,            // the operation could not be carried out (store fault, injected failure)
  PermissionDenied,  // refused by the access rules
  InvalidArgument,   // bad key, bad path, bad JSON, malformed token
  NotFound,          // storage object or account that does not exist
  Cancelled,         // the operation was cancelled before it took effect
  Unavailable,       // no backend attached, or the backend is shutting down
};

struct CloudError {
  ErrorCode code = ErrorCode::None;
  std::string message;
};

}  // namespace platform::cloud
