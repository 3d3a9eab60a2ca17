#pragma once
// What the backend's HTTP/JSON form shares between brisora-server and RemoteBackend: the
// statuses that stand for each error, the ETag of a value (compare-and-set travels as a PUT with
// an if-match of the expected value's tag) and path encoding. Database places are
// /<instance address>/<path>.json; the session token goes as "Authorization: Bearer <token>" or
// "?auth=<token>".

#include <string>
#include <string_view>

#include "platform/cloud/CloudTypes.h"

namespace platform::net {

class RestWire {
 public:
  static constexpr const char* kAbsentTag = "\"absent\"";

  static int StatusOf(platform::cloud::ErrorCode code);
  static platform::cloud::ErrorCode CodeOf(int status);
  // {"error": message}
  static std::string ErrorBody(std::string_view message);
  // The message of an error body, or the body itself when it is not one.
  static std::string ErrorMessage(std::string_view body);

  // Quoted tag of a value's compact JSON; kAbsentTag for null (absent).
  static std::string ETagOf(const platform::cloud::OrderedJson& value);
  // The same of a value's compact JSON already made (as ETagOf makes it; "null": kAbsentTag).
  static std::string ETagOfText(std::string_view json);

  // Percent-encodes every byte but unreserved ones and '/'.
  static std::string EncodePath(std::string_view path);
  // "/<address>/<path>.json"
  static std::string DatabaseTarget(std::string_view address, std::string_view path);
};

}  // namespace platform::net
